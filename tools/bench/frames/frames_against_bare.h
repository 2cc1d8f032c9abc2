#pragma once

#include "bare_window.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

// Runs `frames` once an iteration (the times of the frames it drew, ms), then has the bare window draw as
// many, and reports the worst, 99th-percentile and median frame of both and their ratios. A run that throws
// ends the benchmark with its message.
void measureFramesAgainstBare(benchmark::State &state, BareWindow &bare,
                              const std::function<std::vector<double>()> &frames);

#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace tavrimo {

// The counters every layer-against-bare benchmark prints: both averages per run and their ratio.
template <typename Duration>
void reportAgainstBare(benchmark::State &state, Duration bareTime, Duration layerTime)
{
    using Ms = std::chrono::duration<double, std::milli>;
    const double runs = double(state.iterations());
    state.counters["bare_ms"] = Ms(bareTime).count() / runs;
    state.counters["layer_ms"] = Ms(layerTime).count() / runs;
    state.counters["ratio_to_bare"] = double(layerTime.count()) / double(bareTime.count());
}

} // namespace tavrimo

/*
 * Collects the frame times of a page and of the bare window in two lists that grow by the same
 * number in each iteration, then reduces both to percentiles and their ratios.
 */
#include "frames_against_bare.h"

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

void measureFramesAgainstBare(benchmark::State &state, BareWindow &bare,
                              const std::function<std::vector<double>()> &frames)
{
    std::vector<double> measured;
    std::vector<double> bareFrames;
    for (auto _ : state) {
        try {
            const std::vector<double> drawn = frames();
            measured.insert(measured.end(), drawn.begin(), drawn.end());
        } catch (const std::exception &error) {
            // Returning here leaves the counters unset, so a failed run reports its message and no
            // figures.
            state.SkipWithError(error.what());
            return;
        }
        // The page's items that go later go now, not in the bare window's first frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The lists were equally long before this iteration, so the difference is what it just
        // added: 90 against 60 asks for 30 bare frames.
        const std::vector<double> drawn = bare.draw(int(measured.size() - bareFrames.size()));
        bareFrames.insert(bareFrames.end(), drawn.begin(), drawn.end());
    }
    state.counters["frames"] = double(measured.size());
    for (const auto &[name, share] : {std::pair{"worst", 1.0}, std::pair{"p99", 0.99}, std::pair{"median", 0.5}}) {
        const double own = percentile(measured, share);
        const double baseline = percentile(bareFrames, share);
        state.counters[std::string(name) + "_ms"] = own;
        state.counters["bare_" + std::string(name) + "_ms"] = baseline;
        state.counters[std::string(name) + "_ratio_to_bare"] = own / baseline;
    }
}

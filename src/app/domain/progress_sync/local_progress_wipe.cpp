/*
 * Clears the channels one after another and the sync state last, inside one queued replacement; an
 * exception from a channel leaves the sync state uncleared.
 */
#include "domain/progress_sync/local_progress_wipe.h"

namespace tavrimo {

QCoro::Task<> LocalProgressWipe::run()
{
    std::function<QCoro::Task<>()> clear = [this]() -> QCoro::Task<> {
        for (const auto &channel : channels) {
            auto clearing = channel->clearLocal();
            co_await std::move(clearing);
        }
        auto forgetting = syncState.clear();
        co_await std::move(forgetting);
    };
    auto replacing = queue.replace(std::move(clear));
    co_await std::move(replacing);
}

} // namespace tavrimo

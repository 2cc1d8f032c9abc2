/*
 * Writes a server snapshot in a single queue turn.
 */
#include "domain/progress_sync/progress_snapshot_replacement.h"

namespace tavrimo {

QCoro::Task<> ProgressSnapshotReplacement::run(ProgressSyncResult snapshot, qint64 syncAtMs)
{
    // The reference to `snapshot` holds because run() awaits the queue before its frame ends.
    std::function<QCoro::Task<>()> replace = [this, &snapshot, syncAtMs]() -> QCoro::Task<> {
        auto apply = applier.run(snapshot.deltas, syncAtMs, true, snapshot.serverTimeMs);
        co_await std::move(apply);
        // Comes after the rows: if the applier throws, the old epoch and time remain.
        auto storeEpoch = syncState.setProgressEpoch(snapshot.progressEpoch);
        co_await std::move(storeEpoch);
        auto storeTime = syncState.setLastSyncAtMs(snapshot.serverTimeMs);
        co_await std::move(storeTime);
    };
    auto replacing = queue.replace(std::move(replace));
    co_await std::move(replacing);
}

} // namespace tavrimo

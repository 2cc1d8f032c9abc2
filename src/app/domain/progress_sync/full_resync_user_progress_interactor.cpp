/*
 * Fetches a snapshot for the new epoch and hands its storing to the replace queue as one job, tied
 * to the caller's generation.
 */
#include "domain/progress_sync/full_resync_user_progress_interactor.h"

namespace tavrimo {

FullResyncUserProgressInteractor::FullResyncUserProgressInteractor(SyncStateRepository &syncState,
                                                                   UserProgressGateway &gateway,
                                                                   ProgressDeltaApplier &applier,
                                                                   ProgressReplaceQueue &queue, ProgressClock &clock)
    : m_syncState(syncState),
      m_gateway(gateway),
      m_applier(applier),
      m_queue(queue),
      m_clock(clock)
{
}

QCoro::Task<bool> FullResyncUserProgressInteractor::run(qint64 newEpoch, quint64 generation)
{
    // Spares the exchange when the snapshot could not be stored anyway. The generation is passed
    // on again below, because it can change during the await.
    if (m_queue.generation() != generation)
        co_return false;
    // Every local row goes: the snapshot's rows are the only ones left, all clean.
    const qint64 syncAtMs = m_clock.cutOff(0);
    ProgressSyncRequest request{0, newEpoch, {}};
    auto exchange = m_gateway.syncProgress(std::move(request));
    ProgressSyncResult snapshot = co_await std::move(exchange);

    // Refers to snapshot in this coroutine's frame, which stays alive because the job is awaited
    // below. The steps run in order, and an exception in one skips the rest.
    std::function<QCoro::Task<>()> replace = [this, &snapshot, syncAtMs]() -> QCoro::Task<> {
        auto apply = m_applier.run(snapshot.deltas, syncAtMs, true, snapshot.serverTimeMs);
        co_await std::move(apply);
        auto storeTime = m_syncState.setLastSyncAtMs(snapshot.serverTimeMs);
        co_await std::move(storeTime);
        // Stores the epoch the reply carries, not newEpoch, so it matches the rows just applied.
        auto storeEpoch = m_syncState.setProgressEpoch(snapshot.progressEpoch);
        co_await std::move(storeEpoch);
    };
    auto task = m_queue.replaceIfCurrent(generation, std::move(replace));
    const bool stored = co_await std::move(task);
    co_return stored;
}

} // namespace tavrimo

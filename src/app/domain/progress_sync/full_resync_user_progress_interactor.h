#pragma once

#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/progress_delta_applier.h"
#include "domain/progress_sync/progress_replace_queue.h"
#include "domain/progress_sync/sync_state_repository.h"
#include "domain/progress_sync/user_progress_gateway.h"

namespace tavrimo {

// Replaces the whole local progress by the server's snapshot under a new epoch. The epoch is
// stored only after the snapshot has committed, so a failed resync leaves the device as it was
// and the next sync tries again. A snapshot that arrives after progress was replaced under it (a logout's
// wipe, another replacement) writes nothing: it belongs to what was there before.
class FullResyncUserProgressInteractor {
public:
    FullResyncUserProgressInteractor(SyncStateRepository &syncState, UserProgressGateway &gateway,
                                     ProgressDeltaApplier &applier, ProgressReplaceQueue &queue, ProgressClock &clock);

    // `generation`: the replace queue's generation when the exchange that found the new epoch was sent.
    // Yields whether the snapshot was stored.
    QCoro::Task<bool> run(qint64 newEpoch, quint64 generation);

private:
    SyncStateRepository &m_syncState;
    UserProgressGateway &m_gateway;
    ProgressDeltaApplier &m_applier;
    ProgressReplaceQueue &m_queue;
    ProgressClock &m_clock;
};

} // namespace tavrimo

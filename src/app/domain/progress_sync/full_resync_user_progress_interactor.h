#pragma once

#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/progress_delta_applier.h"
#include "domain/progress_sync/progress_replace_queue.h"
#include "domain/progress_sync/sync_state_repository.h"
#include "domain/progress_sync/user_progress_gateway.h"

namespace tavrimo {

// Replaces the whole local progress by the server's snapshot under a new epoch. The epoch is
// stored only after the snapshot has committed, so a failed resync leaves the device as it was
// and the next sync tries again.
class FullResyncUserProgressInteractor {
public:
    FullResyncUserProgressInteractor(SyncStateRepository &syncState, UserProgressGateway &gateway,
                                     ProgressDeltaApplier &applier, ProgressReplaceQueue &queue, ProgressClock &clock);

    QCoro::Task<> run(qint64 newEpoch);

private:
    SyncStateRepository &m_syncState;
    UserProgressGateway &m_gateway;
    ProgressDeltaApplier &m_applier;
    ProgressReplaceQueue &m_queue;
    ProgressClock &m_clock;
};

} // namespace tavrimo

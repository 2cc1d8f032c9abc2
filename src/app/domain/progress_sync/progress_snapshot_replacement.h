#pragma once

#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/progress_delta_applier.h"
#include "domain/progress_sync/progress_replace_queue.h"
#include "domain/progress_sync/sync_state_repository.h"
#include "domain/progress_sync/user_progress_gateway.h"

namespace tavrimo {

// Replaces the local progress of every course by a snapshot of the server, then stores the
// snapshot's epoch and time. Runs through the replace queue, so a sync reply fetched before it
// is dropped instead of re-inserting what it removed; a failed apply changes nothing. A row the
// user changed after the cut-off keeps its value and stays dirty for the next sync.
struct ProgressSnapshotReplacement {
    ProgressDeltaApplier &applier;
    SyncStateRepository &syncState;
    ProgressReplaceQueue &queue;
    ProgressClock &clock;

    // Taken before the request whose reply is the snapshot.
    qint64 takeCutOff() { return clock.cutOff(0); }
    QCoro::Task<> run(ProgressSyncResult snapshot, qint64 syncAtMs);
};

} // namespace tavrimo

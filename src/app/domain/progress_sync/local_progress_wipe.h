#pragma once

#include "domain/progress_sync/progress_replace_queue.h"
#include "domain/progress_sync/progress_sync_channel.h"
#include "domain/progress_sync/sync_state_repository.h"

namespace tavrimo {

// Empties the eight progress tables and the sync state through the replace queue, so a sync
// reply still in flight is dropped instead of bringing the progress back.
struct LocalProgressWipe {
    ProgressSyncChannels channels;
    SyncStateRepository &syncState;
    ProgressReplaceQueue &queue;

    QCoro::Task<> run();
};

} // namespace tavrimo

#pragma once

#include "domain/progress_sync/progress_delta.h"

#include <QCoroTask>
#include <QtGlobal>
#include <memory>

namespace tavrimo {

// One synchronised progress table: the only code that reads or writes it during a sync.
class ProgressSyncChannel {
public:
    virtual ~ProgressSyncChannel() = default;

    virtual ProgressDeltaKind kind() const = 0;
    // The deltas of every dirty row.
    virtual QCoro::Task<ProgressDeltas> buildRequestPart() = 0;
    // The latest change stamp of a dirty row; 0 when no row is dirty.
    virtual QCoro::Task<qint64> latestDirtyStampMs() = 0;
    // Writes the deltas of this channel's kind and cleans the rows changed at or before syncAtMs.
    // A row changed locally after syncAtMs keeps its value and stays dirty. Runs inside the
    // caller's transaction.
    virtual QCoro::Task<> applyResponsePart(ProgressDeltas deltas, qint64 syncAtMs, qint64 serverNowMs) = 0;
    // Deletes every row of every course.
    virtual QCoro::Task<> clearLocal() = 0;
    // Deletes every row of every course but those changed locally after syncAtMs, which stay dirty for
    // the next run. Runs inside the caller's transaction.
    virtual QCoro::Task<> clearSyncedUpTo(qint64 syncAtMs) = 0;
    // Marks every row of every course dirty, so the next exchange sends it all.
    virtual QCoro::Task<> markAllDirty() = 0;
};

using ProgressSyncChannels = std::vector<std::shared_ptr<ProgressSyncChannel>>;

} // namespace tavrimo

#pragma once

#include "domain/entities/progress_ids_to_remove.h"
#include "domain/entities/remove_course_progress_params.h"
#include "domain/progress_sync/progress_delta.h"

#include <QCoroTask>
#include <QtGlobal>
#include <optional>

namespace tavrimo {

struct ProgressSyncRequest {
    qint64 lastSyncAtMs = 0;
    qint64 progressEpoch = 0;
    ProgressDeltas deltas;
};

struct ProgressSyncResult {
    qint64 serverTimeMs = 0;
    qint64 progressEpoch = 0;
    ProgressDeltas deltas;
};

// The progress exchange with the server in domain terms. Every server, transport and decoding
// error reaches the caller unchanged.
class UserProgressGateway {
public:
    virtual ~UserProgressGateway() = default;
    virtual QCoro::Task<ProgressSyncResult> syncProgress(ProgressSyncRequest request) = 0;
    // Asks the server to remove the progress of the keys; yields the user's whole progress
    // afterwards, or nothing when the server did not carry it out.
    virtual QCoro::Task<std::optional<ProgressSyncResult>> cleanupProgress(ProgressIdsToRemove ids) = 0;
    // Asks the server to clear the chosen kinds of progress (it decides which courses they
    // cover); yields the user's whole progress afterwards, or nothing when it did not clear.
    virtual QCoro::Task<std::optional<ProgressSyncResult>> clearProgress(RemoveCourseProgressParams params) = 0;
};

} // namespace tavrimo

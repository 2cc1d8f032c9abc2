#pragma once

#include "data/kv/typed_key_value_box.h"
#include "exam_statistics/data/exam_attempt.h"

#include <QCoroTask>
#include <QList>

namespace tavrimo {

// The attempts not yet accepted by the server, in the box "exam_attempts" under their ids.
class ExamAttemptsQueue {
public:
    explicit ExamAttemptsQueue(KeyValueBox &box);

    QCoro::Task<> save(PendingExamAttemptRequest request);
    // Oldest first; records without an id or unreadable are left out.
    QList<PendingExamAttemptRequest> pendingRequests() const;
    QCoro::Task<> remove(QString clientAttemptId);
    bool hasPendingRequest() const;

private:
    TypedKeyValueBox<PendingExamAttemptRequest> m_attempts;
};

} // namespace tavrimo

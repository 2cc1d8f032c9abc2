#pragma once

#include "domain/entities/exam_attempt.h"

#include <QString>

namespace tavrimo {

// An attempt waiting in the queue for the server. `userId` is the account it was made under
// (empty when nobody was logged in); it is sent only under that account.
struct PendingExamAttemptRequest {
    QString clientAttemptId;
    QString userId;
    ExamAttempt attempt;
    bool operator==(const PendingExamAttemptRequest &) const = default;
};

} // namespace tavrimo

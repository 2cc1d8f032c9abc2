#pragma once

#include "domain/entities/course_id.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace tavrimo {

enum class ExamAttemptType { basic, passedCategories, velmora };

// One finished exam.
struct ExamAttempt {
    CourseId courseId;
    ExamAttemptType type = ExamAttemptType::basic;
    int totalQuestions = 0;
    int correctAnswers = 0;
    QDateTime passedAt;
    qint64 durationSeconds = 0;
    std::optional<int> scorePercent; // set only by the server
    bool operator==(const ExamAttempt &) const = default;
};

// An attempt waiting in the queue for the server. `userId` is the account it was made under
// (empty when nobody was logged in); it is sent only under that account.
struct PendingExamAttemptRequest {
    QString clientAttemptId;
    QString userId;
    ExamAttempt attempt;
    bool operator==(const PendingExamAttemptRequest &) const = default;
};

} // namespace tavrimo

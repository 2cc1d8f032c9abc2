#pragma once

#include "domain/entities/course_id.h"

#include <QDateTime>
#include <chrono>
#include <optional>

namespace tavrimo {

// Stored by position: keep the order.
enum class ExamAttemptType { basic, passedCategories, velmora };

// A finished exam: handed by the quiz engine to the exam statistics and queued for the server.
struct ExamAttempt {
    CourseId courseId;
    ExamAttemptType type = ExamAttemptType::basic;
    int totalQuestions = 0;
    int correctAnswers = 0;
    // The finishing time, local.
    QDateTime passedAt;
    std::chrono::milliseconds duration{0};
    // The quiz engine leaves it empty.
    std::optional<int> scorePercent;

    bool operator==(const ExamAttempt &) const = default;
};

} // namespace tavrimo

#pragma once

#include "exam_statistics/data/exam_statistics.h"

#include <QString>
#include <chrono>

// The figures of the exam statistics screen as texts.
namespace tavrimo::exam_statistics_texts {

// The band of an attempt's result dot.
enum class ResultBand { good, middling, poor };

// "45 мин", "2 ч 05 мин".
QString hoursMinutes(std::chrono::seconds total);
// "5 марта 2024".
QString examDate(const QDateTime &passedAt);
// "59:59" under an hour, "01:00:00" from an hour on.
QString examDuration(std::chrono::milliseconds duration);
// The server's percent when it gave one, else the share of correct answers rounded half away from zero.
int attemptPercent(const ExamAttempt &attempt);
// 90 and more good, below 70 poor.
ResultBand resultBand(int percent);
QString examKind(ExamAttemptType type);

} // namespace tavrimo::exam_statistics_texts

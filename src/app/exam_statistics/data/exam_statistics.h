#pragma once

#include "domain/entities/exam_attempt.h"

#include <QList>
#include <chrono>

namespace tavrimo {

enum class AverageScoreTrend { unspecified, increasing, littleDecreasing, decreasing };

// A course's exam history as the server keeps it; only ever built from its reply.
struct ExamStatistics {
    int passedCount = 0;
    int totalCount = 0;
    int averageScorePercent = 0;
    AverageScoreTrend trend = AverageScoreTrend::unspecified;
    // Seconds spent in all exams.
    qint64 totalExamsTime = 0;
    // In the server's order.
    QList<ExamAttempt> attempts;

    std::chrono::seconds totalDuration() const { return std::chrono::seconds(totalExamsTime); }
    bool operator==(const ExamStatistics &) const = default;
};

} // namespace tavrimo

/*
 * Translates the server's exam history reply into the app's own types. The counts, average, trend
 * and total time are taken as the server sends them, not worked out from the attempts. Attempts
 * are converted one by one, and a single invalid time makes the whole conversion throw, so no
 * partial history is returned.
 */
#include "exam_statistics/data/exam_statistics_mapper.h"

#include <stdexcept>

namespace tavrimo {

namespace api = proto::api;

namespace {

// A trend value not listed here reads as unspecified, which the screen shows as no mark, instead
// of failing the whole reply.
AverageScoreTrend trendFromProto(api::GetExamHistoryResponse::AverageScoreTrend trend)
{
    switch (trend) {
    case api::GetExamHistoryResponse::INCREASING:
        return AverageScoreTrend::increasing;
    case api::GetExamHistoryResponse::LITTLE_DECREASING:
        return AverageScoreTrend::littleDecreasing;
    case api::GetExamHistoryResponse::DECREASING:
        return AverageScoreTrend::decreasing;
    default:
        return AverageScoreTrend::unspecified;
    }
}

// An unlisted type falls back to basic, as it does when a queued record is read.
ExamAttemptType examTypeFromProto(api::ExamType type)
{
    switch (type) {
    case api::passedCategories:
        return ExamAttemptType::passedCategories;
    case api::velmora:
        return ExamAttemptType::velmora;
    default:
        return ExamAttemptType::basic;
    }
}

ExamAttempt attemptFromProto(const api::PassedExam &exam)
{
    // Milliseconds since the epoch, the same unit the upload writes.
    const QDateTime passedAt = QDateTime::fromMSecsSinceEpoch(exam.passedat());
    if (!passedAt.isValid())
        throw std::invalid_argument("exam attempt time out of range");
    // The time spent is in seconds, again as in the upload. The percent is the server's own and is
    // filled in for each attempt here.
    return {CourseId{QString::fromStdString(exam.courseid())},
            examTypeFromProto(exam.examtype()),
            exam.totalquestions(),
            exam.correctanswers(),
            passedAt,
            std::chrono::seconds(exam.spenttime()),
            int(exam.scorepercent())};
}

} // namespace

ExamStatistics examStatisticsFromProto(const api::GetExamHistoryResponse &reply)
{
    ExamStatistics statistics;
    // Protobuf returns a default message for a part that isn't set, so a reply without these parts
    // needs no check before its fields are read.
    statistics.passedCount = int(reply.successexamsinfo().passedcount());
    statistics.totalCount = int(reply.successexamsinfo().totalcount());
    statistics.averageScorePercent = int(reply.averagescoreinfo().averagescorepercent());
    statistics.trend = trendFromProto(reply.averagescoreinfo().averagescoretrend());
    statistics.totalExamsTime = qint64(reply.totalexamstime());
    for (const api::PassedExam &exam : reply.passedexams())
        statistics.attempts.append(attemptFromProto(exam));
    return statistics;
}

} // namespace tavrimo

/*
 * Tests the exam history repository against a fake backend: attempts are put straight into the
 * backend, or a reply is set by hand, and are then loaded or cleared through the repository. The
 * tests cover the mapping to domain statistics, the defaults for absent or unknown fields, and
 * that a refusal or a server error reaches the caller as an exception.
 */
#include "exam_statistics/data/exam_attempts_repository_impl.h"
#include "server_api_fixture.h"
#include "support/await.h"

namespace {

using namespace testing_support;
using namespace tavrimo;

namespace api = proto::api;

const QByteArray kHistoryPath = "/user_progress/exams_history";

class ExamAttemptsRepositoryTest : public ServerApiFixture {
protected:
    ExamAttemptsRepositoryTest() { logIn(); }

    // Stores an attempt for user 42 in the backend without going through the repository; passedAt
    // is in milliseconds since the epoch.
    void serverKeeps(const char *id, api::ExamType type, int correct, int total, qint64 passedAt, qint64 seconds)
    {
        api::ExamPassedRequest request;
        request.set_clientattemptid(id);
        api::PassedExam *exam = request.mutable_passedexam();
        exam->set_courseid("cardio");
        exam->set_examtype(type);
        exam->set_correctanswers(correct);
        exam->set_totalquestions(total);
        exam->set_passedat(passedAt);
        exam->set_spenttime(seconds);
        ASSERT_TRUE(backend.exams().add(42, request));
    }

    ExamAttemptsRepositoryImpl repository{*api};
    const CourseId cardio{QStringLiteral("cardio")};
};

TEST_F(ExamAttemptsRepositoryTest, TheHistoryComesInTheServersOrderWithItsPercents)
{
    serverKeeps("a", api::velmora, 72, 80, 1'709'632'800'123, 3599);
    serverKeeps("b", api::passedCategories, 10, 80, 1'709'719'200'000, 600);
    const ExamStatistics statistics = await(repository.loadStatistics(cardio));
    // 72 of 80 is 90 percent and 10 of 80 is 12.5, so only the first counts as passed and the mean
    // of 51.25 is expected as 51. The durations add up: 3599 + 600 = 4199 seconds.
    EXPECT_EQ(statistics.passedCount, 1);
    EXPECT_EQ(statistics.totalCount, 2);
    EXPECT_EQ(statistics.averageScorePercent, 51);
    EXPECT_EQ(statistics.trend, AverageScoreTrend::unspecified);
    EXPECT_EQ(statistics.totalDuration(), std::chrono::seconds(4199));
    ASSERT_EQ(statistics.attempts.size(), 2);
    const ExamAttempt &first = statistics.attempts.constFirst();
    EXPECT_EQ(first.type, ExamAttemptType::velmora);
    EXPECT_EQ(first.courseId, cardio);
    // The odd 123 milliseconds show that the time is not cut to whole seconds.
    EXPECT_EQ(first.passedAt.toMSecsSinceEpoch(), 1'709'632'800'123);
    EXPECT_EQ(first.duration, std::chrono::seconds(3599));
    EXPECT_EQ(first.scorePercent, 90);
    EXPECT_EQ(statistics.attempts.at(1).type, ExamAttemptType::passedCategories);
}

TEST_F(ExamAttemptsRepositoryTest, MissingPartsOfTheReplyReadAsZeroAndAnUnknownKindAsBasic)
{
    api::GetExamHistoryResponse reply;
    // The only attempt has nothing but its type set, to a number the client has no kind for.
    reply.mutable_passedexams()->Add()->set_examtype(api::ExamType(7));
    backend.setReply(kHistoryPath, reply);
    const ExamStatistics statistics = await(repository.loadStatistics(cardio));
    EXPECT_EQ(statistics.averageScorePercent, 0);
    EXPECT_EQ(statistics.trend, AverageScoreTrend::unspecified);
    ASSERT_EQ(statistics.attempts.size(), 1);
    EXPECT_EQ(statistics.attempts.constFirst().type, ExamAttemptType::basic);
    EXPECT_EQ(statistics.attempts.constFirst().scorePercent, 0);

    // Only the trend is added to the same reply, so it must be read even while the average is
    // unset.
    reply.mutable_averagescoreinfo()->set_averagescoretrend(api::GetExamHistoryResponse::LITTLE_DECREASING);
    backend.setReply(kHistoryPath, reply);
    EXPECT_EQ(await(repository.loadStatistics(cardio)).trend, AverageScoreTrend::littleDecreasing);
}

TEST_F(ExamAttemptsRepositoryTest, ClearingEmptiesTheCourseAndARefusalFails)
{
    serverKeeps("a", api::basic, 72, 80, 1'709'632'800'000, 60);
    await(repository.clearAttempts(cardio));
    // Looked up in the backend itself, so the check does not depend on the repository's own
    // loading.
    EXPECT_TRUE(backend.exams().examsOf(42, QStringLiteral("cardio")).isEmpty());

    // The request itself goes through, but success is false; that must not pass for a cleared
    // history.
    api::ClearExamHistoryResponse refused;
    refused.set_success(false);
    backend.setReply("/user_progress/clear_exam_history", refused);
    EXPECT_THROW(await(repository.clearAttempts(cardio)), std::runtime_error);
}

TEST_F(ExamAttemptsRepositoryTest, AServerErrorReachesTheCaller)
{
    backend.respondNext(kHistoryPath, apiError(503));
    EXPECT_THROW(await(repository.loadStatistics(cardio)), std::exception);
}

} // namespace

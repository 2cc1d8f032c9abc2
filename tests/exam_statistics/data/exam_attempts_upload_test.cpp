/*
 * Tests the queue of finished exam attempts and the upload that drains it. submit stores an
 * attempt under the current user and starts a run; a run sends the pending attempts in queue
 * order, removes each one the server accepts or refuses for good, and stops at the first retryable
 * failure, which stays queued with those behind it. The box, the login state and the server are
 * fakes, so the tests compare what is left in the queue with what the server received.
 */
#include "exam_statistics/data/exam_attempt_record.h"
#include "exam_statistics/data/exam_attempts_queue.h"
#include "exam_statistics/data/exam_attempts_upload.h"
#include "server_api_fixture.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"
#include "support/test_login_state.h"

#include <QTest>
#include <QVariantMap>

namespace {

using namespace testing_support;
using namespace tavrimo;

const QByteArray kPassedPath = "/user_progress/exam_passed";

class ExamAttemptsUploadTest : public ServerApiFixture {
protected:
    ExamAttemptsUploadTest()
    {
        logIn();
        // The upload takes the current user from this separate login state, so it is set to the
        // account the backend keeps exams for.
        login.user = QStringLiteral("42");
    }

    // Queued in this order, a minute apart.
    void queue(const QStringList &ids, const QString &user = QStringLiteral("42"))
    {
        for (const QString &id : ids) {
            // The two counts are the total and then the correct answers, here 8 of 10; the score
            // percent is left unset.
            const ExamAttempt attempt{CourseId{QStringLiteral("cardio")},
                                      ExamAttemptType::velmora,
                                      10,
                                      8,
                                      QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + 60'000 * ++queued),
                                      std::chrono::seconds(90),
                                      std::nullopt};
            await(attempts.save({id, user, attempt}));
        }
    }
    QStringList queuedIds() const
    {
        QStringList ids;
        for (const PendingExamAttemptRequest &request : attempts.pendingRequests())
            ids << request.clientAttemptId;
        return ids;
    }
    QStringList sentIds() const
    {
        QStringList ids;
        for (const FakeRequest &request : requestsTo(kPassedPath))
            ids << QString::fromStdString(bodyOf<proto::api::ExamPassedRequest>(request).clientattemptid());
        return ids;
    }

    // Runs on across calls within a test, so attempts queued by a later call also have later
    // times.
    int queued = 0;
    InMemoryKeyValueBox box{QStringLiteral("exam_attempts")};
    ExamAttemptsQueue attempts{box};
    TestLoginState login;
    ExamAttemptsUpload upload{attempts, *api, login};
};

TEST_F(ExamAttemptsUploadTest, ARefusedAttemptIsDroppedARetryableOneStopsTheRunAndIsKept)
{
    const struct {
        int status;
        QStringList left;
    } cases[] = {
        {400, {}},         {404, {}},         {499, {}}, // refused for good: the run goes on
        {408, {"b", "c"}}, {429, {"b", "c"}}, {500, {"b", "c"}}, {503, {"b", "c"}}, {401, {"b", "c"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        await(box.clear());
        queue({"a", "b", "c"});
        // The server accepts a, gives b the case's status, and answers c by itself if the run gets
        // that far. So 400 leaves the queue empty, while 503 leaves b and c.
        backend.respondNext(kPassedPath, FakeResponse::ok({}));
        backend.respondNext(kPassedPath, apiError(c.status));
        await(upload.run());
        EXPECT_EQ(queuedIds(), c.left);
    }

    // Forgets the requests of the cases above, so that sentIds shows this run alone; b and c are
    // still queued from the last case.
    server.clearRequests();
    await(upload.run()); // the next run starts with the one that stopped the last
    EXPECT_EQ(sentIds(), (QStringList{"b", "c"}));
    EXPECT_TRUE(queuedIds().isEmpty());
    // The backend did not record a, whose reply was set by hand. It had already kept c in the
    // first three cases, and sending c again under the same id adds no second exam, so b and c
    // make 2.
    EXPECT_EQ(backend.exams().examsOf(42, QStringLiteral("cardio")).size(), 2);
}

TEST_F(ExamAttemptsUploadTest, AttemptsGoOnlyUnderTheirAccount)
{
    queue({"mine"});
    queue({"theirs"}, QStringLiteral("77"));
    // An attempt made with no user goes out under whoever is logged in when the run happens,
    // unlike one that belongs to another account.
    queue({"before-login"}, QString());
    await(upload.run());
    EXPECT_EQ(sentIds(), (QStringList{"mine", "before-login"}));
    EXPECT_EQ(queuedIds(), QStringList{"theirs"});

    login.user.clear();
    await(upload.run());
    EXPECT_EQ(sentIds().size(), 2); // logged out: nothing is sent
}

TEST_F(ExamAttemptsUploadTest, ASubmittedExamIsQueuedUnderTheUserAndSent)
{
    // A dropped connection gives no status to judge by, so the attempt has to stay queued.
    server.setFault(kPassedPath, ServerFault{ServerFault::Kind::DropConnection});
    await(upload.submit({CourseId{QStringLiteral("cardio")}, ExamAttemptType::basic, 20, 15,
                         QDateTime::fromMSecsSinceEpoch(1'700'000'000'123), std::chrono::seconds(61), std::nullopt}));
    // The run it started fails on its own; the attempt waits in the queue.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !requestsTo(kPassedPath).isEmpty(); }, 10'000));
    await(upload.run()); // ends at once while that run is still going, or runs into the fault again
    ASSERT_EQ(queuedIds().size(), 1);
    const PendingExamAttemptRequest queuedRequest = attempts.pendingRequests().constFirst();
    EXPECT_EQ(queuedRequest.userId, QStringLiteral("42"));
    // The caller passed no id; submit made this one.
    EXPECT_EQ(queuedRequest.clientAttemptId.size(), 36);
    EXPECT_EQ(queuedRequest.attempt.passedAt.toMSecsSinceEpoch(), 1'700'000'000'123);
    EXPECT_EQ(queuedRequest.attempt.scorePercent, std::nullopt);

    server.clearFaults();
    // The next run goes through once the one the submit started has ended.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            await(upload.run());
            return queuedIds().isEmpty();
        },
        10'000));
    const QList<proto::api::PassedExam> kept = backend.exams().examsOf(42, QStringLiteral("cardio"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.constFirst().spenttime(), 61);
    // 15 of 20 is 75 percent. The queued attempt had no percent, so the value was worked out on
    // the way to the server's record.
    EXPECT_EQ(kept.constFirst().scorepercent(), 75u);
}

TEST_F(ExamAttemptsUploadTest, AnUnknownKindReadsAsBasic)
{
    queue({"a"});
    const RecordAdapter<PendingExamAttemptRequest> adapter = examAttemptRecordAdapter();
    // Takes the stored attempt apart into its fields, so that a type number with no matching kind
    // can be put in and read back through the adapter, as from a stored record.
    QVariantMap record = adapter.toFields(box.get(QStringLiteral("a")).value<PendingExamAttemptRequest>());
    record.insert(QStringLiteral("type"), 7);
    await(box.put(QStringLiteral("a"), QVariant::fromValue(adapter.fromFields(record))));
    EXPECT_EQ(attempts.pendingRequests().constFirst().attempt.type, ExamAttemptType::basic);
}

} // namespace

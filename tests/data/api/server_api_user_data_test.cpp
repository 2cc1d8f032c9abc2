/*
 * Checks, endpoint by endpoint, how the client's calls for streaks, reminders, exam history,
 * progress and device info map to messages on the wire. A test usually sets a canned reply for a
 * path, awaits the call, compares the result with the reply, and then decodes the request body
 * that the server recorded. Whole messages are compared with MessageDifferencer, so an extra or
 * lost field fails the test as well. Every test starts with a stored token.
 */
#include "server_api_fixture.h"
#include "support/await.h"

#include <google/protobuf/util/message_differencer.h>

namespace {

using namespace testing_support;
using namespace tavrimo;
namespace api = tavrimo::proto::api;
namespace progress = tavrimo::proto::progress;
using google::protobuf::util::MessageDifferencer;

class ServerApiUserDataTest : public ServerApiFixture {
protected:
    // Runs after the fixture's constructor, so the backend is ready, and before the first request,
    // so the client finds the token.
    void SetUp() override { logIn(); }

    // Expects exactly one request to the path in the whole test, so a repeated call shows up as a
    // failure. That check doesn't stop the test, hence the default message for an empty list,
    // where constLast would not be allowed.
    template <typename Message>
    Message lastBodyTo(const QByteArray &path)
    {
        const QList<FakeRequest> requests = requestsTo(path);
        EXPECT_EQ(requests.size(), 1) << path.constData();
        return requests.isEmpty() ? Message() : bodyOf<Message>(requests.constLast());
    }
};

TEST_F(ServerApiUserDataTest, StreakStatusAsksForTodaysLocalDate)
{
    api::GetStreakStatusEventOut canned;
    canned.mutable_streak()->set_currentstreak(4);
    canned.mutable_streak()->add_weekdaystatuses(api::StreakState::DAY_COMPLETED);
    backend.setReply("/quiz_streak/status", canned);

    const api::GetStreakStatusEventOut reply = await(api->getStreak());
    EXPECT_TRUE(MessageDifferencer::Equals(reply, canned));
    // The canned reply leaves this part out, and it must stay absent rather than turn into an
    // empty message.
    EXPECT_FALSE(reply.has_streakstatusupdatedialog());
    // The date comes from the fixture's today, 1 December 2026, with month and day padded to two
    // digits.
    EXPECT_EQ(lastBodyTo<api::GetStreakStatusEvent>("/quiz_streak/status").localtoday(), "2026-12-01");
}

TEST_F(ServerApiUserDataTest, StreakDayMonthAndFirstDay)
{
    api::FinishStreakDayEventOut finished;
    finished.set_result(api::FinishStreakDayEventOut::ALREADY_EXISTS);
    backend.setReply("/quiz_streak/finish_day", finished);
    // The caller gives this date, and it differs from the fixture's today, so the check below
    // shows that the client sends it unchanged.
    EXPECT_EQ(await(api->finishStreakDay(QStringLiteral("attempt-9"), QStringLiteral("2026-11-30"))).result(),
              api::FinishStreakDayEventOut::ALREADY_EXISTS);
    const auto finish = lastBodyTo<api::FinishStreakDayEvent>("/quiz_streak/finish_day");
    EXPECT_EQ(finish.clientattemptid(), "attempt-9");
    EXPECT_EQ(finish.localdate(), "2026-11-30");

    api::GetMonthStreakStateEventOut month;
    auto *day = month.add_days();
    day->set_date("2026-11-02");
    day->set_status(api::GetMonthStreakStateEventOut::FROZEN);
    backend.setReply("/quiz_streak/month", month);
    // Months count from 1, so 11 is November, as in the canned day "2026-11-02".
    EXPECT_TRUE(MessageDifferencer::Equals(await(api->getMonthStreak(2026, 11)), month));
    const auto asked = lastBodyTo<api::GetMonthStreakStateEvent>("/quiz_streak/month");
    EXPECT_EQ(asked.year(), 2026u);
    EXPECT_EQ(asked.month(), 11u);

    api::GetFirstCompletedStreakDayEventOut first;
    first.set_localdate("2026-01-15");
    backend.setReply("/quiz_streak/get_first_completed_day", first);
    EXPECT_EQ(await(api->getFirstCompletedMonth()).localdate(), "2026-01-15");
    // This call is a GET, so the method is checked instead of a request body.
    EXPECT_EQ(requestsTo("/quiz_streak/get_first_completed_day").constLast().method, "GET");
}

TEST_F(ServerApiUserDataTest, ReminderScheduleBothWays)
{
    api::GetStreakReminderScheduleResponse stored;
    auto *time = stored.add_times();
    time->set_time("09:00");
    time->set_enabled(true);
    backend.setReply("/notifications/streak-reminder", stored);
    EXPECT_EQ(await(api->getStreakReminderSchedule()), (QList<StreakReminder>{{QStringLiteral("09:00"), true}}));

    api::SetStreakReminderScheduleResponse refused;
    refused.set_response(api::SetStreakReminderScheduleResponse::tooManyReminders);
    backend.setReply("/notifications/streak-reminder/set", refused);
    const QList<StreakReminder> wanted{{QStringLiteral("07:15"), true}, {QStringLiteral("20:45"), false}};
    // A refusal by the server comes back as a value in the result, not as an exception.
    EXPECT_EQ(await(api->setStreakReminderSchedule(wanted)).type, ReminderResponseType::tooManyReminders);
    const auto sent = lastBodyTo<api::SetStreakReminderScheduleRequest>("/notifications/streak-reminder/set");
    ASSERT_EQ(sent.times_size(), 2);
    // The second entry is checked because it is the disabled one, and its place shows that the
    // order of the list is kept.
    EXPECT_EQ(sent.times(1).time(), "20:45");
    EXPECT_FALSE(sent.times(1).enabled());
}

TEST_F(ServerApiUserDataTest, ExamHistoryEndpoints)
{
    api::ExamPassedRequest passed;
    passed.set_clientattemptid("attempt-1");
    passed.mutable_passedexam()->set_examtype(api::velmora);
    // Milliseconds that don't end in 000 would reveal rounding to seconds, and the value is too
    // large for 32 bits.
    passed.mutable_passedexam()->set_passedat(1'765'000'000'123);
    passed.mutable_passedexam()->set_courseid("course-7");
    passed.mutable_passedexam()->set_totalquestions(20);
    // No reply is set for this path, since the call returns nothing to compare; only the request
    // matters.
    await(api->examPassed(passed));
    EXPECT_TRUE(MessageDifferencer::Equals(lastBodyTo<api::ExamPassedRequest>("/user_progress/exam_passed"), passed));

    api::GetExamHistoryResponse history;
    history.set_totalexamstime(3600);
    history.add_passedexams()->set_courseid("course-7");
    backend.setReply("/user_progress/exams_history", history);
    EXPECT_TRUE(MessageDifferencer::Equals(await(api->getExamsHistory(QStringLiteral("course-7"))), history));
    // The course id is the only argument, so it is the one field of the request to check.
    EXPECT_EQ(lastBodyTo<api::GetExamHistoryRequest>("/user_progress/exams_history").courseid(), "course-7");

    api::ClearExamHistoryResponse cleared;
    cleared.set_success(true);
    backend.setReply("/user_progress/clear_exam_history", cleared);
    EXPECT_TRUE(await(api->clearExamHistory(QStringLiteral("course-7"))).success());
    EXPECT_EQ(lastBodyTo<api::ClearExamHistoryRequest>("/user_progress/clear_exam_history").courseid(), "course-7");
}

TEST_F(ServerApiUserDataTest, ProgressEndpointsSendTheGivenMessageAndReturnTheReply)
{
    // Request and reply carry different fields and values, so a client that returned its own
    // request or mixed the two up would fail.
    api::UserProgressSyncEvent request;
    request.set_lastsyncatms(1'700'000'000'000);
    request.set_progressepoch(3);
    auto *block = request.add_completedblocks();
    block->set_course_id("c1");
    block->set_block_id(7);
    block->set_is_finished(true);
    api::UserProgressSyncEventOut serverChanges;
    serverChanges.set_servertimems(1'700'000'000'500);
    serverChanges.add_multicaseprogress()->set_medal(progress::GOLD);
    backend.setReply("/user_progress/sync", serverChanges);

    EXPECT_TRUE(MessageDifferencer::Equals(await(api->sync(request)), serverChanges));
    EXPECT_TRUE(MessageDifferencer::Equals(lastBodyTo<api::UserProgressSyncEvent>("/user_progress/sync"), request));

    api::CleanupUserProgressEvent cleanup;
    cleanup.add_stationstoremove()->set_stationid(5);
    api::CleanupUserProgressEventOut cleaned;
    cleaned.set_success(true);
    backend.setReply("/user_progress/cleanup", cleaned);
    const auto cleanupReply = await(api->cleanupUserProgress(cleanup));
    EXPECT_TRUE(cleanupReply.success());
    // Success without a snapshot is a valid answer, and the caller has to be able to see that
    // there is none. The clear call below covers a reply that has one.
    EXPECT_FALSE(cleanupReply.has_progresssnapshot());
    EXPECT_TRUE(
        MessageDifferencer::Equals(lastBodyTo<api::CleanupUserProgressEvent>("/user_progress/cleanup"), cleanup));

    api::ClearUserProgressEvent clear;
    clear.set_removepracticestationsprogress(true);
    api::ClearUserProgressEventOut clearedAll;
    clearedAll.set_success(true);
    clearedAll.mutable_progresssnapshot()->set_progressepoch(4);
    backend.setReply("/user_progress/clear", clearedAll);
    EXPECT_TRUE(MessageDifferencer::Equals(await(api->clearUserProgress(clear)), clearedAll));
    EXPECT_TRUE(MessageDifferencer::Equals(lastBodyTo<api::ClearUserProgressEvent>("/user_progress/clear"), clear));
}

TEST_F(ServerApiUserDataTest, DeviceInfoSetsOptionalFieldsOnlyWhenFilled)
{
    // The first call fills every argument. An unknown platform and a provider of notAllowed still
    // count as given and are sent as their own enum values.
    await(api->syncDeviceInfo(QStringLiteral("course-7"), QStringLiteral("dev-1"), DevicePlatformType::unknown,
                              QStringLiteral("push-1"), DevicePushTokenProvider::notAllowed,
                              QStringLiteral("Europe/Moscow")));
    // The second call leaves out course, push token and provider, using null strings and nullopt.
    await(api->syncDeviceInfo(QString(), QStringLiteral("dev-1"), DevicePlatformType::ios, QString(), std::nullopt,
                              QStringLiteral("UTC")));

    // Both calls go to the same path, so lastBodyTo, which expects a single request, doesn't fit
    // here. The size check must stop the test, because the requests are then read by index.
    const QList<FakeRequest> requests = requestsTo("/devices/sync");
    ASSERT_EQ(requests.size(), 2);
    api::DeviceInfoSyncRequest full;
    full.set_deviceuid("dev-1");
    full.set_platform(api::DEVICE_PLATFORM_UNSPECIFIED);
    full.set_pushtoken("push-1");
    full.set_pushtokenprovider(api::NOT_ALLOWED);
    full.set_timezone("Europe/Moscow");
    full.set_currentcourseid("course-7");
    EXPECT_TRUE(MessageDifferencer::Equals(bodyOf<api::DeviceInfoSyncRequest>(requests[0]), full));

    // Only the three fields that are sent in any case are set. For a field that tracks presence,
    // Equals treats one set to an empty value as different from one left unset, so sending an
    // empty course id or push token would fail.
    api::DeviceInfoSyncRequest bare;
    bare.set_deviceuid("dev-1");
    bare.set_platform(api::IOS);
    bare.set_timezone("UTC");
    EXPECT_TRUE(MessageDifferencer::Equals(bodyOf<api::DeviceInfoSyncRequest>(requests[1]), bare));
}

} // namespace

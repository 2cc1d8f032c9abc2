/*
 * Checks three in-memory stores of the fake API: streak days, exam attempts and reminder times.
 * They are called directly with protobuf requests and a user id, and a second user who has stored
 * nothing shows that data is kept apart. State builds up within a test, so the order of the calls
 * matters.
 */
#include "fake_server/api/fake_api_backend.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
namespace api = tavrimo::proto::api;

const QDate kToday(2026, 3, 5); // a Thursday

api::FinishStreakDayEvent finishEvent(const char *date, const char *attemptId = "attempt")
{
    api::FinishStreakDayEvent event;
    event.set_localdate(date);
    event.set_clientattemptid(attemptId);
    return event;
}

api::GetStreakStatusEvent statusEvent(const char *today)
{
    api::GetStreakStatusEvent event;
    event.set_localtoday(today);
    return event;
}

TEST(FakeStreakStoreTest, ReportedDaysMakeTheStreakOfEachUser)
{
    // This fixed clock decides which reported days are accepted: here 4 and 5 March, while the 3rd
    // and the 6th are time errors. A status request brings its own date instead, so later days can
    // be asked about without moving the clock.
    FakeStreakStore store([] { return kToday; });
    const struct {
        const char *date;
        api::FinishStreakDayEventOut::Result expected;
    } reports[] = {
        {"2026-03-04", api::FinishStreakDayEventOut::ADDED},
        {"2026-03-05", api::FinishStreakDayEventOut::ADDED},
        {"2026-03-05", api::FinishStreakDayEventOut::ALREADY_EXISTS},
        {"2026-03-03", api::FinishStreakDayEventOut::TIME_ERROR}, // the day before yesterday
        {"2026-03-06", api::FinishStreakDayEventOut::TIME_ERROR},
        {"not a date", api::FinishStreakDayEventOut::ERROR},
    };
    // The table order counts: the second 2026-03-05 gives ALREADY_EXISTS because the first one was
    // stored.
    for (const auto &report : reports)
        EXPECT_EQ(store.finishDay(1, finishEvent(report.date)).result(), report.expected) << report.date;

    const api::StreakState today = store.status(1, statusEvent("2026-03-05")).streak();
    EXPECT_EQ(today.currentstreak(), 2u);
    EXPECT_EQ(today.beststreak(), 2u);
    EXPECT_EQ(today.streakstatus(), api::StreakState::TODAY_COMPLETED);
    ASSERT_EQ(today.weekdaystatuses_size(), 7);
    // The week begins on Monday at index 0, so Wednesday 4 March is 2 and Friday 6 March is 4.
    EXPECT_EQ(today.weekdaystatuses(2), api::StreakState::DAY_COMPLETED); // Wednesday
    EXPECT_EQ(today.weekdaystatuses(4), api::StreakState::EMPTY); // Friday

    // Seen from the 6th, the last finished day is yesterday, so the streak still holds. Seen from
    // the 8th, the 6th and 7th were missed, so it is broken and its length falls to 0.
    EXPECT_EQ(store.status(1, statusEvent("2026-03-06")).streak().streakstatus(), api::StreakState::COMPLETED);
    EXPECT_EQ(store.status(1, statusEvent("2026-03-08")).streak().streakstatus(), api::StreakState::BROKEN);
    EXPECT_EQ(store.status(1, statusEvent("2026-03-08")).streak().currentstreak(), 0u);
    EXPECT_EQ(store.status(2, statusEvent("2026-03-05")).streak().streakstatus(), api::StreakState::NOT_STARTED);

    api::GetMonthStreakStateEvent march;
    march.set_year(2026);
    march.set_month(3);
    // Two accepted days are counted; the repeated and the refused reports have added nothing.
    EXPECT_EQ(store.month(1, march).days_size(), 2);
    EXPECT_EQ(store.month(2, march).days_size(), 0);
    EXPECT_EQ(store.firstCompletedDay(1).localdate(), "2026-03-04");
    EXPECT_EQ(store.firstCompletedDay(2).localdate(), "");
}

// The total can be set so that a test can send an exam with no questions. Each attempt takes 60,
// which the total time check relies on.
api::ExamPassedRequest attempt(const char *id, int correct, int total = 10)
{
    api::ExamPassedRequest request;
    request.set_clientattemptid(id);
    request.mutable_passedexam()->set_courseid("course");
    request.mutable_passedexam()->set_totalquestions(total);
    request.mutable_passedexam()->set_correctanswers(correct);
    request.mutable_passedexam()->set_spenttime(60);
    return request;
}

TEST(FakeExamHistoryTest, KeepsEachAttemptOncePerUserAndCourse)
{
    FakeExamHistory history;
    EXPECT_TRUE(history.add(1, attempt("a", 9)));
    // A repeated id reports success, so that a client can stop retrying, but it adds no second
    // entry.
    EXPECT_TRUE(history.add(1, attempt("a", 9))); // a retried upload
    EXPECT_TRUE(history.add(1, attempt("b", 5)));
    EXPECT_FALSE(history.add(1, attempt("", 5)));
    // An attempt without questions is refused, like the one without an id above, and neither may
    // show up in the counts below.
    EXPECT_FALSE(history.add(1, attempt("c", 5, 0)));

    api::GetExamHistoryRequest request;
    request.set_courseid("course");
    const api::GetExamHistoryResponse reply = history.history(1, request);
    EXPECT_EQ(reply.passedexams_size(), 2);
    // Nine right answers of ten pass and five of ten do not, so one of the two attempts counts as
    // passed.
    EXPECT_EQ(reply.successexamsinfo().passedcount(), 1u);
    EXPECT_EQ(reply.successexamsinfo().totalcount(), 2u);
    // The mean of 90 and 50 percent. Counting the retried upload again would give 76 and a time of
    // 180 instead of 120.
    EXPECT_EQ(reply.averagescoreinfo().averagescorepercent(), 70u);
    EXPECT_EQ(reply.totalexamstime(), 120u);
    EXPECT_EQ(history.history(2, request).passedexams_size(), 0);

    api::ClearExamHistoryRequest clear;
    clear.set_courseid("course");
    EXPECT_TRUE(history.clear(1, clear).success());
    EXPECT_TRUE(history.examsOf(1, "course").isEmpty());
}

} // namespace

namespace {

TEST(FakeReminderSchedulesTest, EachUserKeepsUpToFiveTimes)
{
    FakeReminderSchedules schedules;
    api::SetStreakReminderScheduleRequest request;
    for (const char *time : {"07:30", "21:00"}) {
        api::StreakReminderTime *reminder = request.add_times();
        reminder->set_time(time);
        reminder->set_enabled(true);
    }
    EXPECT_EQ(schedules.set(42, request).response(), api::SetStreakReminderScheduleResponse::success);
    EXPECT_EQ(schedules.schedule(42).times_size(), 2);
    EXPECT_EQ(schedules.schedule(7).times_size(), 0);

    // The request still holds its first two times, so four more make six, one above the limit of
    // five.
    for (const char *time : {"08:00", "09:00", "10:00", "11:00"})
        request.add_times()->set_time(time);
    EXPECT_EQ(schedules.set(42, request).response(), api::SetStreakReminderScheduleResponse::tooManyReminders);
    // A refused schedule is dropped whole: the two times stored earlier stay, and no part of the
    // new list is taken.
    ASSERT_EQ(schedules.schedule(42).times_size(), 2);
    EXPECT_EQ(schedules.schedule(42).times(0).time(), "07:30");
}

} // namespace

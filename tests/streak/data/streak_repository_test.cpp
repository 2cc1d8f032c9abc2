/*
 * Drives the streak repository against the fixture's test server, with in-memory boxes for its
 * cache and its unsent report. A test sets the login, the local date and the server's next reply
 * or fault, awaits a repository call, and then checks the returned value, the published updates,
 * the two stores and the requests that arrived. Finishing a day ties these together: a pending
 * record is written before the request, removed by a final answer, and replayed later if no such
 * answer came. Calendar reads have their own memory, which a finished day refreshes and
 * clearCachedStreak empties.
 */
#include "data/api/server_api_errors.h"
#include "server_api_fixture.h"
#include "streak/data/streak_repository_impl.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"
#include "support/test_login_state.h"

#include <QTest>

namespace {

using namespace testing_support;
using namespace tavrimo;

// Members are built in the order they are declared, so the boxes, login, cache and pending store
// must stay above the repository that is initialised from them. The subscription comes last and is
// therefore destroyed first, before the repository it listens to.
class StreakRepositoryTest : public ServerApiFixture {
protected:
    StreakRepositoryTest()
    {
        // The date is taken once per test, so a run that crosses midnight still works with one
        // day. A test that moves localToday afterwards does not move this copy.
        today = localToday; // the day the status request names
        updates = std::make_shared<QList<std::optional<Streak>>>();
        // The callback holds its own shared pointer to the list. Published errors are dropped, so
        // the list holds values only, and a nullopt in it is a published "no streak", not a
        // failure.
        listening = repository.streak().subscribe([list = updates](const StreakRepository::StreakUpdate &update) {
            update.fold([](const std::exception_ptr &) {},
                        [&](const std::optional<Streak> &streak) { list->append(streak); });
        });
    }

    void logInAs42()
    {
        // Both steps are needed: logIn() lets requests reach the server, while login.user is the
        // id that goes into a pending record and is compared when that record is replayed.
        logIn();
        login.user = QStringLiteral("42");
    }
    // Negative offsets are past days: day(-1) is yesterday, in the same text form that a pending
    // record stores.
    QString day(int offset) const { return streakDateText(localToday.addDays(offset)); }

    // Cache and repository both read this field through a lambda at the time of the call, so
    // changing it in a test moves the day for both at once.
    QDate localToday = QDate::currentDate();
    InMemoryKeyValueBox cacheBox{QStringLiteral("streak_cache")};
    InMemoryKeyValueBox streakBox{QStringLiteral("streak_box")};
    TestLoginState login;
    StreakDayCache cache{cacheBox, [this] { return localToday; }};
    PendingStreakFinishStore pending{streakBox};
    StreakRepositoryImpl repository{
        {.api = *api, .login = login, .cache = cache, .pending = pending, .today = [this] { return localToday; }}};
    std::shared_ptr<QList<std::optional<Streak>>> updates;
    Subscription listening;
};

TEST_F(StreakRepositoryTest, LoggedOutTheStreakIsZeroWithoutAsking)
{
    // The comparison also requires a value to be present: logged out means a known streak of zero,
    // not nullopt. That zero is not published, as the single nullopt below shows.
    EXPECT_EQ(await(repository.getStreak()), Streak{});
    EXPECT_TRUE(requestsTo("/quiz_streak/status").isEmpty());
    EXPECT_EQ(*updates, (QList<std::optional<Streak>>{std::nullopt}));
}

TEST_F(StreakRepositoryTest, TheServersStreakIsCachedForTodayAndPublished)
{
    logInAs42();
    // Finishing a day first gives the server something to report, so the status loaded next is not
    // the zero streak.
    const FinishStreakDay finished = await(repository.finishStreakDay(QStringLiteral("a-1"), day(0)));
    EXPECT_EQ(finished.result, FinishStreakDayResult::added);
    EXPECT_EQ(finished.streak.currentStreak, 1);

    const std::optional<Streak> loaded = await(repository.getStreak());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->streakStatus, StreakStatus::todayCompleted);
    ASSERT_TRUE(loaded->dialog); // an absent message reads as its defaults
    EXPECT_EQ(loaded->dialog->type, StreakDialogType::unspecified);
    EXPECT_EQ(updates->constLast(), loaded);
    EXPECT_EQ(await(repository.getCachedStreak()), loaded); // read back with its dialog

    repository.clearCachedStreak();
    EXPECT_EQ(updates->constLast(), std::nullopt);
    EXPECT_EQ(await(repository.getCachedStreak()), std::nullopt);
}

TEST_F(StreakRepositoryTest, WithoutTheServerOnlyTodaysCacheCounts)
{
    login.user = QStringLiteral("42"); // no token stored: the server is never reached
    // With neither a server nor a cached entry the streak is unknown, hence nullopt instead of a
    // zero streak.
    EXPECT_EQ(await(repository.getStreak()), std::nullopt);

    Streak stored;
    stored.currentStreak = 5;
    cache.saveStreak(stored); // no dialog
    EXPECT_EQ(await(repository.getStreak()), stored);

    // The saved streak of 5 now belongs to yesterday. An outdated entry gives a zero streak,
    // unlike the empty cache above, and the read also removes it from the box.
    localToday = localToday.addDays(1);
    EXPECT_EQ(await(repository.getStreak()), Streak{});
    EXPECT_TRUE(cacheBox.keys().isEmpty());
}

TEST_F(StreakRepositoryTest, ADayTheServerDidNotGetIsReportedLaterOnlyForItsUser)
{
    logInAs42();
    // The dropped connection reaches the caller as an exception, yet the record stays behind with
    // the day, the attempt id and the user needed to send it again.
    server.setFault("/quiz_streak/finish_day", ServerFault{ServerFault::Kind::DropConnection});
    EXPECT_ANY_THROW(await(repository.finishStreakDay(QStringLiteral("a-1"), day(0))));
    EXPECT_EQ(pending.get(), (PendingStreakRequest{day(0), QStringLiteral("a-1"), QStringLiteral("42")}));
    EXPECT_TRUE(await(repository.hasPendingFinish()));
    server.clearFaults();

    login.user = QStringLiteral("77");
    // Counted beforehand because the failed attempt may already be among the requests. For user 77
    // the record must be neither sent nor deleted, since user 42 still needs it.
    const qsizetype reportsSent = requestsTo("/quiz_streak/finish_day").size();
    await(repository.runPendingFinish());
    EXPECT_FALSE(await(repository.hasPendingFinish())); // not this user's
    EXPECT_EQ(requestsTo("/quiz_streak/finish_day").size(), reportsSent);
    EXPECT_TRUE(pending.get());

    login.user = QStringLiteral("42");
    await(repository.runPendingFinish());
    EXPECT_EQ(pending.get(), std::nullopt);
    EXPECT_TRUE(backend.streak().daysOf(42).contains(localToday));
}

TEST_F(StreakRepositoryTest, ADayIsSavedBeforeItIsSentSoAProcessEndedMeanwhileReportsItLater)
{
    logInAs42();
    // The delayed reply opens a gap in which the request has arrived but its answer has not, which
    // is when the stored record is inspected.
    server.setFault("/quiz_streak/finish_day", ServerFault::slow(std::chrono::milliseconds(300)));
    QCoro::Task<FinishStreakDay> finishing = repository.finishStreakDay(QStringLiteral("a-1"), day(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo("/quiz_streak/finish_day").size() == 1; }));
    // What a process killed now leaves behind.
    EXPECT_EQ(pending.get(), (PendingStreakRequest{day(0), QStringLiteral("a-1"), QStringLiteral("42")}));

    // Awaiting the task that is already running collects its one reply. Only after that answer is
    // the record removed.
    EXPECT_EQ(await(std::move(finishing)).result, FinishStreakDayResult::added);
    EXPECT_EQ(pending.get(), std::nullopt);
}

// Back in the foreground, today's status is loaded first and then yesterday's saved day is replayed: the
// reply tells the streak as of yesterday ("today completed"), which must not stand for today.
TEST_F(StreakRepositoryTest, AReplayedEarlierDayLeavesTodayOpenInThePublishedAndCachedStreak)
{
    logInAs42();
    // Saved straight into the store, as if yesterday's report had failed, so that the replay below
    // has an earlier day to send.
    await(pending.save({day(-1), QStringLiteral("a-0"), QStringLiteral("42")}));
    await(repository.getStreak());

    await(repository.runPendingFinish());

    EXPECT_TRUE(backend.streak().daysOf(42).contains(localToday.addDays(-1)));
    ASSERT_TRUE(updates->constLast());
    // The replay adds yesterday to the count, giving 1, but the status has to be completed and not
    // todayCompleted, or today would look done.
    EXPECT_EQ(updates->constLast()->streakStatus, StreakStatus::completed);
    EXPECT_EQ(updates->constLast()->currentStreak, 1);
    const std::optional<Streak> cached = await(repository.getCachedStreak());
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->streakStatus, StreakStatus::completed);
}

TEST_F(StreakRepositoryTest, ASavedReportEndsWithAFinalAnswerOrWhenItsDayIsPast)
{
    logInAs42();
    // Here kept tells whether a record is still stored after the reply. Answers that a retry could
    // change (408, 429, 503, 401) keep it; 400, 404 and a time error end it.
    const struct {
        const char *name;
        FakeResponse response;
        bool kept;
    } cases[] = {
        {"bad request", apiError(400), false},
        {"not found", apiError(404), false},
        {"timeout", apiError(408), true},
        {"rate limit", apiError(429), true},
        {"server error", apiError(503), true},
        {"expired login", apiError(401), true},
        {"time error", apiReply([] {
             // The lambda is called on the spot to build the message inside the table. This
             // refusal travels in an ordinary reply, not as an HTTP error.
             proto::api::FinishStreakDayEventOut out;
             out.set_result(proto::api::FinishStreakDayEventOut::TIME_ERROR);
             return out;
         }()),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row the same start, a record of an older attempt for the same day. The check
        // below asks only whether a record exists, not which attempt it names.
        await(pending.save({day(0), QStringLiteral("older"), QStringLiteral("42")}));
        backend.respondNext("/quiz_streak/finish_day", c.response);
        // Some replies make the call throw. That is ignored here because only the state of the
        // store is under test.
        try {
            await(repository.finishStreakDay(QStringLiteral("a-2"), day(0)));
        } catch (const std::exception &) {
        }
        EXPECT_EQ(pending.get().has_value(), c.kept);
    }

    // The limit lies between one and two days back: asking about a record from day(-2) already
    // deletes it, while one from day(-1) still counts as pending.
    await(pending.save({day(-2), QStringLiteral("old"), QStringLiteral("42")}));
    EXPECT_FALSE(await(repository.hasPendingFinish())); // the exam is not locked by a past day
    EXPECT_EQ(pending.get(), std::nullopt);
    await(pending.save({day(-1), QStringLiteral("yesterday"), QStringLiteral("42")}));
    EXPECT_TRUE(await(repository.hasPendingFinish()));
}

TEST_F(StreakRepositoryTest, LoggedOutAMonthIsEveryDayEmptyWithoutAsking)
{
    const CalendarMonthState february = await(repository.getMonthStreak(2026, 2));
    EXPECT_EQ(february.days.size(), 28);
    EXPECT_EQ(february.days.firstKey(), QDate(2026, 2, 1));
    EXPECT_EQ(february.days.values(), QList<CalendarDayStatus>(28, CalendarDayStatus::empty));
    EXPECT_TRUE(requestsTo("/quiz_streak/month").isEmpty());
}

TEST_F(StreakRepositoryTest, CalendarReadsAreKeptUntilAFinishedDayOrALogoutChangesThem)
{
    logInAs42();
    const QByteArray month = "/quiz_streak/month";
    const QByteArray first = "/quiz_streak/get_first_completed_day";
    // Each read is made twice, and the second must be served from memory, so one request per path
    // is expected.
    await(repository.getMonthStreak(localToday.year(), localToday.month()));
    await(repository.getMonthStreak(localToday.year(), localToday.month()));
    await(repository.getFirstCompletedMonth());
    await(repository.getFirstCompletedMonth());
    EXPECT_EQ(requestsTo(month).size(), 1);
    EXPECT_EQ(requestsTo(first).size(), 1);

    // A refused day changes nothing; a day the server took refreshes its month and the first day.
    proto::api::FinishStreakDayEventOut refused;
    refused.set_result(proto::api::FinishStreakDayEventOut::TIME_ERROR);
    // The prepared reply is used up by attempt a-0. Attempt a-1 then gets the test server's own
    // answer, which accepts the day.
    backend.respondNext("/quiz_streak/finish_day", apiReply(refused));
    await(repository.finishStreakDay(QStringLiteral("a-0"), day(0)));
    await(repository.finishStreakDay(QStringLiteral("a-1"), day(0)));
    // Nothing here asks for the month again: the accepted day starts both reads by itself, so the
    // test waits for them. The reads that follow add no request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(month).size() == 2 && requestsTo(first).size() == 2; }));
    const CalendarMonthState refreshed = await(repository.getMonthStreak(localToday.year(), localToday.month()));
    EXPECT_EQ(refreshed.days.value(localToday), CalendarDayStatus::completed);
    EXPECT_EQ(await(repository.getFirstCompletedMonth()), localToday);
    EXPECT_EQ(requestsTo(month).size(), 2);

    repository.clearCachedStreak();
    await(repository.getMonthStreak(localToday.year(), localToday.month()));
    await(repository.getFirstCompletedMonth());
    EXPECT_EQ(requestsTo(month).size(), 3);
    EXPECT_EQ(requestsTo(first).size(), 3);
}

TEST_F(StreakRepositoryTest, MonthRepliesAreReadDayByDayAndAnUnreadableOneIsNotKept)
{
    logInAs42();
    proto::api::GetMonthStreakStateEventOut reply;
    // Entries are appended in call order, which matters because the same date is listed twice.
    const auto addDay = [&reply](const char *date, proto::api::GetMonthStreakStateEventOut::DayStatus status) {
        auto *day = reply.add_days();
        day->set_date(date);
        day->set_status(status);
    };
    addDay("2026-3-5", proto::api::GetMonthStreakStateEventOut::COMPLETED);
    addDay("2026-03-06", proto::api::GetMonthStreakStateEventOut::FROZEN);
    addDay("2026-03-05", proto::api::GetMonthStreakStateEventOut::FROZEN); // listed twice: the last wins
    addDay("2026-03-07", proto::api::GetMonthStreakStateEventOut::DAY_STATUS_UNSPECIFIED);
    backend.respondNext("/quiz_streak/month", apiReply(reply));
    const CalendarMonthState march = await(repository.getMonthStreak(2026, 3));
    // Four entries become three days: the 5th turns from completed to frozen, its unpadded date is
    // accepted, and the unspecified status reads as empty. Days the reply leaves out are not
    // filled in.
    EXPECT_EQ(march.days,
              (QMap<QDate, CalendarDayStatus>{{QDate(2026, 3, 5), CalendarDayStatus::frozen},
                                              {QDate(2026, 3, 6), CalendarDayStatus::frozen},
                                              {QDate(2026, 3, 7), CalendarDayStatus::empty}}));

    // One date lacks its day, one has a day that is not a number, and one names month 13.
    for (const char *date : {"2026-04", "2026-04-x1", "2026-13-01"}) {
        SCOPED_TRACE(date);
        proto::api::GetMonthStreakStateEventOut broken;
        auto *day = broken.add_days();
        day->set_date(date);
        backend.respondNext("/quiz_streak/month", apiReply(broken));
        // The failed read and its repeat make two requests. Clearing at the end of the round drops
        // the April that was read successfully, so the next broken reply is really asked for.
        const qsizetype asked = requestsTo("/quiz_streak/month").size();
        EXPECT_ANY_THROW(await(repository.getMonthStreak(2026, 4)));
        EXPECT_NO_THROW(await(repository.getMonthStreak(2026, 4))); // asked again, the real month this time
        EXPECT_EQ(requestsTo("/quiz_streak/month").size(), asked + 2);
        repository.clearCachedStreak();
    }
}

TEST_F(StreakRepositoryTest, TheFirstCompletedDayIsTodayWhenEmptyAndFailsWhenUnreadable)
{
    logInAs42();
    const QByteArray path = "/quiz_streak/get_first_completed_day";
    proto::api::GetFirstCompletedStreakDayEventOut reply;
    backend.respondNext(path, apiReply(reply));
    EXPECT_EQ(await(repository.getFirstCompletedMonth()), localToday);

    // The first answer would otherwise be remembered and the next reply not fetched. No clearing
    // is needed after the failure, because an unreadable day is not kept.
    repository.clearCachedStreak();
    reply.set_localdate("5 марта");
    backend.respondNext(path, apiReply(reply));
    EXPECT_ANY_THROW(await(repository.getFirstCompletedMonth()));
    reply.set_localdate("2025-11-30");
    backend.respondNext(path, apiReply(reply));
    EXPECT_EQ(await(repository.getFirstCompletedMonth()), QDate(2025, 11, 30));
}

} // namespace

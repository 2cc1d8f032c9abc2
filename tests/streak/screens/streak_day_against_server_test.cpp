/*
 * Sends a finished day through the interactor, the repository and the API client to the fake
 * server, then checks the page's outcome, the published streak, the saved report and the server's
 * own record. The repository serves the interactor both as the place to report to and as the
 * source of the cached streak. Requests take real time and need the event loop, while the answer
 * budget runs on a virtual clock that moves only when a test says so. A report that fails or comes
 * too late is saved, and is cleared once the server has answered.
 */
#include "server_api_fixture.h"
#include "streak/data/streak_repository_impl.h"
#include "streak/screens/finish_streak_quiz_interactor.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"
#include "support/test_login_state.h"
#include "support/virtual_timer_source.h"

#include <QTest>

namespace {

using namespace testing_support;
using namespace tavrimo;
using tavrimo::proto::api::FinishStreakDayEvent;

// A finished streak day from the day-finished page's report to the server and back: the real
// repository and API client against the fake server, the two-second budget in virtual time.
class StreakDayAgainstServerTest : public ServerApiFixture {
protected:
    StreakDayAgainstServerTest()
    {
        logIn();
        login.user = QStringLiteral("42");
        // Failures are ignored and leave the last value in place. An update without a streak
        // stores nullopt, so an empty lastPublished can mean either that nothing came or that no
        // streak was published.
        published = repository.streak().subscribe([this](const StreakRepository::StreakUpdate &update) {
            update.fold([](const std::exception_ptr &) {},
                        [this](const std::optional<Streak> &streak) { lastPublished = streak; });
        });
    }

    // Runs the report; the budget runs out at once when `outOfTime`.
    StreakDayOutcome finishToday(bool outOfTime = false)
    {
        std::optional<StreakDayOutcome> outcome;
        auto running = [](FinishStreakQuizInteractor &interactor,
                          std::optional<StreakDayOutcome> &into) -> QCoro::Task<> {
            auto run = interactor.run();
            into = co_await std::move(run);
        }(interactor, outcome);
        // Without the flag the virtual clock stands still, so a slow machine cannot use up the
        // budget by accident. In the offline test the day is therefore saved because of the failed
        // request, not because of a timeout.
        if (outOfTime)
            timers.advance(FinishStreakQuizInteractor::kAnswerBudget);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns one. The default outcome below covers the
        // failed wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
        return outcome.value_or(StreakDayOutcome{});
    }

    QString todayText() const { return streakDateText(localToday); }

    // Read once per test and shared by cache, repository and interactor, so a run across midnight
    // still works with one date.
    QDate localToday = QDate::currentDate();
    InMemoryKeyValueBox cacheBox{QStringLiteral("streak_cache")};
    InMemoryKeyValueBox streakBox{QStringLiteral("streak_box")};
    TestLoginState login;
    StreakDayCache cache{cacheBox, [this] { return localToday; }};
    PendingStreakFinishStore pending{streakBox};
    // Dereferences the API client while the members are being built, so the base fixture must have
    // created it in its own constructor.
    StreakRepositoryImpl repository{
        {.api = *api, .login = login, .cache = cache, .pending = pending, .today = [this] { return localToday; }}};
    VirtualTimerSource timers;
    FinishStreakQuizInteractor interactor{{.reports = repository,
                                           .repository = repository,
                                           .timers = timers,
                                           .today = [this] { return localToday; },
                                           .newAttemptId = &newStreakAttemptId}};
    std::optional<Streak> lastPublished;
    // Declared last and so destroyed first, before the lastPublished its callback writes to.
    Subscription published;
};

TEST_F(StreakDayAgainstServerTest, OnlineTheServersStreakIsShownAndPublished)
{
    const StreakDayOutcome outcome = finishToday();
    EXPECT_EQ(outcome.delivery, StreakReportDelivery::answered);
    EXPECT_EQ(outcome.day.result, FinishStreakDayResult::added);
    EXPECT_EQ(outcome.day.streak.currentStreak, 1);
    ASSERT_TRUE(lastPublished);
    EXPECT_EQ(lastPublished->currentStreak, 1);
    // An answered day leaves nothing behind to send again.
    EXPECT_EQ(pending.get(), std::nullopt);
    EXPECT_TRUE(backend.streak().daysOf(42).contains(localToday));

    const FinishStreakDayEvent sent = bodyOf<FinishStreakDayEvent>(requestsTo("/quiz_streak/finish_day").constLast());
    EXPECT_EQ(QString::fromStdString(sent.localdate()), todayText());
    EXPECT_EQ(QString::fromStdString(sent.clientattemptid()).size(), 36);
}

TEST_F(StreakDayAgainstServerTest, OfflineTheDayIsSavedGuessedAndReportedOnTheNextStart)
{
    Streak yesterday;
    // The offline guess adds today to the cached count: 4 + 1 = 5.
    yesterday.currentStreak = 4;
    cache.saveStreak(yesterday);
    server.setFault("/quiz_streak/finish_day", ServerFault{ServerFault::Kind::DropConnection});

    const StreakDayOutcome outcome = finishToday();
    EXPECT_EQ(outcome.delivery, StreakReportDelivery::savedForLater);
    EXPECT_EQ(outcome.day.result, FinishStreakDayResult::error);
    EXPECT_EQ(outcome.day.streak.currentStreak, 5);
    // QDate counts Monday as 1 and the list starts at 0, so a Wednesday is found at 3 - 1 = 2.
    EXPECT_EQ(outcome.day.streak.weekDayStatuses.at(localToday.dayOfWeek() - 1), DayStatus::completed);
    EXPECT_EQ(outcome.day.rewardText, std::nullopt);
    EXPECT_EQ(lastPublished, std::nullopt); // the guess is the page's alone
    ASSERT_TRUE(pending.get());
    EXPECT_EQ(pending.get()->localDate, todayText());

    // The fault has to go first, or the replay would lose its connection as well. The replay then
    // stands for the next start, on the same repository and store.
    server.clearFaults();
    await(repository.runPendingFinish());
    EXPECT_EQ(pending.get(), std::nullopt);
    EXPECT_TRUE(backend.streak().daysOf(42).contains(localToday));
}

TEST_F(StreakDayAgainstServerTest, ASlowServerGetsTheDaySavedAndItsLateAnswerStillCounts)
{
    // The reply is held for 300 ms of real time while the virtual budget ends at once, so the
    // timeout comes first and the answer arrives later.
    server.setFault("/quiz_streak/finish_day", ServerFault::slow(std::chrono::milliseconds(300)));

    const StreakDayOutcome outcome = finishToday(true);
    EXPECT_EQ(outcome.delivery, StreakReportDelivery::savedForLater);
    EXPECT_EQ(outcome.day.streak.currentStreak, 1); // nothing cached today
    EXPECT_EQ(outcome.day.streak.weekDayStatuses.count(DayStatus::completed), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending.get().has_value(); }, 5000));
    // Copied while the report is still saved: the late answer empties the store, and the id could
    // no longer be compared.
    const QString savedAttempt = pending.get()->clientAttemptId;

    // The late answer is stored and published, and the saved report is done with.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastPublished.has_value(); }, 20000));
    EXPECT_EQ(lastPublished->currentStreak, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pending.get().has_value(); }, 5000));
    const FinishStreakDayEvent sent = bodyOf<FinishStreakDayEvent>(requestsTo("/quiz_streak/finish_day").constLast());
    // The request and the saved report carry the same attempt id, so sending the saved one later
    // would repeat the same attempt and not add a new one.
    EXPECT_EQ(QString::fromStdString(sent.clientattemptid()), savedAttempt);
}

TEST_F(StreakDayAgainstServerTest, LoggedOutNothingCanBeSaved)
{
    // Leaves no user to save the day for, so when the budget ends the outcome is lost instead of
    // savedForLater.
    login.user.clear();
    const StreakDayOutcome outcome = finishToday(true);
    EXPECT_EQ(outcome.delivery, StreakReportDelivery::lost);
    EXPECT_EQ(pending.get(), std::nullopt);
}

} // namespace

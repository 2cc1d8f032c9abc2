/*
 * Drives ExamStatisticsCubit through loading, signing in, clearing and closing, over a fake
 * repository, router and login and a clock that moves only when a test advances it. The fixture
 * owns those fakes, so a test scripts the next answer by changing a fixture member before the
 * call, then reads the outcome from the cubit's texts, the router's log and the repository's
 * counters. Where a delay is set, the order is fixed: start the task, advance the timers, then
 * await it. Awaiting first would leave nobody to move the clock.
 */
#include "exam_statistics/screens/exam_statistics_cubit.h"
#include "exam_statistics_fakes.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace tavrimo::testing {
namespace {

using namespace std::chrono_literals;
using testing_support::await;

// The figures are fixed and do not follow from the attempts: 11'100 s is 3 h 5 min, shown as "3 ч
// 05 мин". An empty list still comes with 2 of 3 passed, so the message about no exams has to be
// chosen by the list and not by the counts.
ExamStatistics historyOf(QList<ExamAttempt> attempts)
{
    return {2, 3, 74, AverageScoreTrend::increasing, 11'100, std::move(attempts)};
}

class ExamStatisticsCubitTest : public ::testing::Test {
protected:
    std::unique_ptr<ExamStatisticsCubit> makeCubit()
    {
        // The lambdas capture the fixture and read its members when called, so a test may still
        // change syncTakes or pendingLeft after the cubit is made. The cubit must not outlive the
        // fixture; the tests keep it in a local variable.
        return std::make_unique<ExamStatisticsCubit>(
            ExamStatisticsCubit::Dependencies{.repository = repository,
                                              .login = login,
                                              .courseId = CourseId{QStringLiteral("cardio")},
                                              .router = router,
                                              .syncPending = [this]() -> QCoro::Task<> {
                                                  // Counted before the wait, so syncRuns tells how
                                                  // many uploads were started, even those the cubit
                                                  // stopped waiting for.
                                                  ++syncRuns;
                                                  // At zero the upload ends without a timer, which
                                                  // lets tests that do not care about it await init()
                                                  // without advancing the clock.
                                                  if (syncTakes.count() > 0) {
                                                      auto sleeping = timers.sleep(syncTakes);
                                                      co_await std::move(sleeping);
                                                  }
                                              },
                                              .hasPendingRequest = [this] { return pendingLeft; },
                                              .timers = timers,
                                              .failedSyncDialogShown = dialogShown});
    }

    // The kinds the holder went through, and the info it ended in.
    QStringList kindsDuring(ExamStatisticsCubit &cubit, const std::function<void()> &action)
    {
        QStringList kinds;
        QObject::connect(&cubit, &StateHolderBase::stateChanged, &cubit, [&] { kinds << cubit.kind(); });
        action();
        // The lambda writes to the local list, so it has to be cut off before the list goes out of
        // scope. The null slot drops every connection of this signal whose receiver is the cubit
        // itself.
        QObject::disconnect(&cubit, &StateHolderBase::stateChanged, &cubit, nullptr);
        return kinds;
    }

    // Must stay above repository, whose initializer takes a reference to it; members are built in
    // order of declaration and destroyed in reverse.
    VirtualTimerSource timers;
    FakeExamAttemptsRepository repository{timers};
    FakeExamStatisticsRouter router;
    FakeLogin login;
    std::chrono::milliseconds syncTakes{0};
    bool pendingLeft = false;
    // Lives in the fixture and not in a cubit, so two cubits made in one test are handed the same
    // flag.
    bool dialogShown = false;
    int syncRuns = 0;
};

TEST_F(ExamStatisticsCubitTest, ALoggedOutUserIsOfferedTheLoginAndNothingIsSent)
{
    login.loggedIn = false;
    auto cubit = makeCubit();
    await(cubit->init());
    EXPECT_EQ(cubit->kind(), "info");
    EXPECT_EQ(cubit->infoText(), "Чтобы сохранять и просматривать статистику экзаменов, необходимо авторизоваться");
    EXPECT_EQ(cubit->infoButtonText(), "Авторизоваться");
    // The login is checked before anything else: neither the upload nor the load has started.
    EXPECT_EQ(syncRuns, 0);
    EXPECT_TRUE(repository.loadedCourses.isEmpty());

    // Back from the login screen without logging in: the offer again.
    await(cubit->onSignInTap());
    EXPECT_EQ(cubit->kind(), "info");
    EXPECT_TRUE(repository.loadedCourses.isEmpty());

    // Logged in there: loading, then the history.
    repository.history = historyOf({examAttempt(ExamAttemptType::basic, 56, 80, 600)});
    // Runs inside the fake's openLoginPage(), so the user is logged in by the time the cubit
    // resumes. The tap before this had no such action and therefore ended in the same offer.
    router.onLogin = [this] { login.loggedIn = true; };
    // The whole list is compared, so an extra or repeated state change would fail here too.
    EXPECT_EQ(kindsDuring(*cubit, [&] { await(cubit->onSignInTap()); }), (QStringList{"loading", "data"}));
    EXPECT_EQ(syncRuns, 1);
    EXPECT_EQ(repository.loadedCourses, QStringList{"cardio"});
}

TEST_F(ExamStatisticsCubitTest, TheLoadEndsInTheHistoryOrInTheMessageItsOutcomeCallsFor)
{
    // The delays bracket the time limit of the load: an answer after 2900 ms still counts, one
    // after 4000 ms ends in the same message as a failure. A null history makes the repository
    // throw.
    const struct {
        const char *name;
        std::optional<ExamStatistics> history;
        std::chrono::milliseconds delay;
        const char *kind;
        const char *text;
        const char *button;
    } cases[] = {
        {"attempts", historyOf({examAttempt(ExamAttemptType::velmora, 72, 80, 3599)}), 0ms, "data", "", ""},
        {"in time", historyOf({examAttempt(ExamAttemptType::velmora, 72, 80, 3599)}), 2900ms, "data", "", ""},
        {"none yet", historyOf({}), 0ms, "info", "Вы еще не прошли ни одного экзамена", "К экзаменам!"},
        {"failure", std::nullopt, 0ms, "info", "Не удалось загрузить статистику экзаменов. Попробуйте позже",
         "Обновить"},
        {"too late", historyOf({examAttempt(ExamAttemptType::velmora, 72, 80, 3599)}), 4000ms, "info",
         "Не удалось загрузить статистику экзаменов. Попробуйте позже", "Обновить"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        repository.history = c.history;
        repository.delay = c.delay;
        auto cubit = makeCubit();
        auto loading = cubit->init();
        // Longer than the longest delay, 4000 ms, so each case is decided, by its answer or by the
        // limit, before the task is awaited.
        timers.advance(5s);
        await(std::move(loading));
        EXPECT_EQ(cubit->kind(), c.kind);
        EXPECT_EQ(cubit->infoText(), c.text);
        EXPECT_EQ(cubit->infoButtonText(), c.button);
        EXPECT_EQ(cubit->canDelete(), cubit->kind() == "data");
    }
}

TEST_F(ExamStatisticsCubitTest, TheFiguresAndAttemptsAreShownAsTexts)
{
    ExamAttempt fromServer = examAttempt(ExamAttemptType::passedCategories, 56, 80, 3600);
    // 56 of 80 would be 70%, the middle band. The expected "91%" and "good" below show that both
    // the text and the band follow the server's percent when there is one.
    fromServer.scorePercent = 91;
    repository.history = historyOf({examAttempt(ExamAttemptType::basic, 55, 80, 3599), fromServer});
    auto cubit = makeCubit();
    await(cubit->init());
    EXPECT_EQ(cubit->successText(), "2 / 3");
    EXPECT_EQ(cubit->averageText(), "74%");
    EXPECT_EQ(cubit->trend(), "increasing");
    EXPECT_EQ(cubit->totalTimeText(), "3 ч 05 мин");
    const QVariantList attempts = cubit->attempts();
    ASSERT_EQ(attempts.size(), 2);
    // 55 of 80 is 68.75%, rounded to 69 and so just under the middle band. 3599 s is the longest
    // time written without hours; the second attempt is one second longer.
    EXPECT_EQ(attempts.at(0).toMap(),
              (QVariantMap{{"kind", "Общий"},
                           {"date", "5 марта 2024"},
                           {"time", "59:59"},
                           {"percent", "69%"},
                           {"band", "poor"},
                           {"answers", "55/80"}}));
    EXPECT_EQ(attempts.at(1).toMap(),
              (QVariantMap{{"kind", "По пройденным"},
                           {"date", "5 марта 2024"},
                           {"time", "01:00:00"},
                           {"percent", "91%"},
                           {"band", "good"},
                           {"answers", "56/80"}}));
}

TEST_F(ExamStatisticsCubitTest, TheUploadIsAwaitedThreeSecondsAtMostAndWhatItLeftIsToldOncePerProcess)
{
    // Far longer than the cubit waits, so only its own limit can end the wait, and the upload is
    // still asleep when the history loads.
    syncTakes = 10s;
    pendingLeft = true;
    repository.history = historyOf({examAttempt(ExamAttemptType::basic, 56, 80, 600)});
    auto first = makeCubit();
    auto loading = first->init();
    timers.advance(2900ms);
    // The load follows the upload and does not run beside it: 100 ms before the limit the
    // repository has not been asked yet.
    EXPECT_TRUE(repository.loadedCourses.isEmpty());
    timers.advance(100ms);
    await(std::move(loading));
    EXPECT_EQ(first->kind(), "data");
    EXPECT_EQ(router.log, QStringList{"failed sync dialog"});

    // The screen opened again in the same process loads without the dialog.
    auto second = makeCubit();
    // syncTakes is still 10 s, so the second cubit waits out its three seconds too; only the
    // dialog is left out.
    auto again = second->init();
    timers.advance(3s);
    await(std::move(again));
    EXPECT_EQ(second->kind(), "data");
    EXPECT_EQ(router.log, QStringList{"failed sync dialog"});
}

TEST_F(ExamStatisticsCubitTest, NothingWaitingInTheQueueShowsNoDialog)
{
    auto cubit = makeCubit();
    await(cubit->init());
    EXPECT_TRUE(router.log.isEmpty());
    // The flag stays unset, so the single telling is not used up by a load that had nothing to
    // tell.
    EXPECT_FALSE(dialogShown);
}

TEST_F(ExamStatisticsCubitTest, ClearingAsksFirstAndEndsEmptyOrInItsOwnMessage)
{
    repository.history = historyOf({examAttempt(ExamAttemptType::basic, 56, 80, 600)});
    auto cubit = makeCubit();
    await(cubit->init());

    // Cancelled or dismissed: nothing changes.
    EXPECT_TRUE(kindsDuring(*cubit, [&] { await(cubit->onDeleteTap()); }).isEmpty());
    EXPECT_EQ(repository.clears, 0);

    // Confirmed offline, or no answer within two seconds.
    router.clearAnswer = true;
    for (const bool answersLate : {false, true}) {
        SCOPED_TRACE(answersLate);
        // Brings the cubit back from the previous pass's message to the data, from which clearing
        // starts. It needs no clock, as the delay is zero at this point.
        await(cubit->refresh());
        // The late pass is scripted to succeed, so only the time limit can make it fail; the other
        // pass throws at once.
        repository.clearSucceeds = answersLate;
        repository.delay = answersLate ? 2500ms : 0ms;
        QStringList kinds;
        QObject::connect(cubit.get(), &StateHolderBase::stateChanged, cubit.get(), [&] { kinds << cubit->kind(); });
        auto clearing = cubit->onDeleteTap();
        // Passes both the two-second limit and the 2500 ms answer, so an answer that comes after
        // the limit would show up in the recorded kinds.
        timers.advance(3s);
        await(std::move(clearing));
        QObject::disconnect(cubit.get(), &StateHolderBase::stateChanged, cubit.get(), nullptr);
        EXPECT_EQ(kinds, (QStringList{"loading", "info"}));
        EXPECT_EQ(cubit->infoText(), "Не удалось очистить статистику экзаменов. Попробуйте позже");
        EXPECT_EQ(cubit->infoButtonText(), "Понятно");
        repository.delay = 0ms;
        // A clear that runs to its end empties the fake's history even if nobody waits for it, so
        // the history is set anew before the next refresh.
        repository.history = historyOf({examAttempt(ExamAttemptType::basic, 56, 80, 600)});
    }

    // Cleared: loaded again, nothing left.
    await(cubit->refresh());
    repository.clearSucceeds = true;
    await(cubit->onDeleteTap());
    // A successful clear shows the ordinary message for an empty history, because the fake now
    // answers the reload with no attempts.
    EXPECT_EQ(cubit->infoText(), "Вы еще не прошли ни одного экзамена");
    EXPECT_FALSE(cubit->canDelete());
}

TEST_F(ExamStatisticsCubitTest, TheInfoButtonDoesWhatItsMessageOffers)
{
    repository.history = historyOf({});
    auto cubit = makeCubit();
    await(cubit->init());
    cubit->infoButtonTapped(); // "К экзаменам!"
    EXPECT_EQ(router.log, QStringList{"close"});

    repository.history.reset();
    await(cubit->refresh());
    repository.history = historyOf({examAttempt(ExamAttemptType::basic, 56, 80, 600)});
    // Nothing is awaited here: without delays the reload ends before the call returns, so the kind
    // can be read at once.
    cubit->infoButtonTapped(); // "Обновить"
    EXPECT_EQ(cubit->kind(), "data");
}

TEST_F(ExamStatisticsCubitTest, AClosedHolderTakesNoLateAnswer)
{
    repository.delay = 1s;
    repository.history = historyOf({examAttempt(ExamAttemptType::basic, 56, 80, 600)});
    auto cubit = makeCubit();
    auto loading = cubit->init();
    // Closed while the repository is still waiting out its second, so the answer arrives at a
    // closed holder.
    cubit->close();
    timers.advance(1s);
    await(std::move(loading));
    // The task itself still ends, or the await would hang, but neither the data nor a message
    // replaces the state held at closing.
    EXPECT_EQ(cubit->kind(), "loading");
}

} // namespace
} // namespace tavrimo::testing

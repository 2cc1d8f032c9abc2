/*
 * Plays a finished streak day through the interactor while the test holds both the clock and the
 * server's reply. Each case starts the run, moves the virtual time, adds the reply if there is
 * one, and then compares how the day was delivered, which count is shown and how often it was kept
 * for later. The run has to start before the clock moves, because the budget is measured from its
 * start.
 */
#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "streak/screens/finish_streak_quiz_interactor.h"
#include "streak_fakes.h"
#include "support/virtual_timer_source.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;
using namespace std::chrono_literals;

// The server's answer arrives when the test gives it.
struct HeldReports final : StreakDayReports {
    bool isLoggedIn() const override { return true; }
    QCoro::Task<FinishStreakDay> finishStreakDay(QString, QString) override
    {
        auto answer = firstValue(answers.stream());
        co_return co_await std::move(answer);
    }
    bool keepUnsentFinish(QString, QString) override
    {
        // Counts the saves, so a case can tell that a timeout keeps the day once and an answer in
        // time keeps nothing.
        ++kept;
        return true;
    }
    QCoro::Task<bool> hasPendingFinish() override { co_return kept > 0; }
    QCoro::Task<> runPendingFinish() override { co_return; }

    EventSubject<FinishStreakDay> answers;
    int kept = 0;
};

// The day-finished page waits two seconds for the server, not more and not less.
TEST(FinishStreakBudget, TheServersAnswerCountsUntilTwoSecondsAndNoLonger)
{
    const struct {
        const char *name;
        std::chrono::milliseconds answeredAfter; // the time passed before the answer comes, if it comes
        bool answers;
        StreakReportDelivery delivery;
        int currentStreak; // the server's 7, or the offline guess: the cached 3 with today added
        int kept;
    } cases[] = {
        {"answered at 1.5 s", 1500ms, true, StreakReportDelivery::answered, 7, 0},
        {"no answer at 2.0 s", 2000ms, false, StreakReportDelivery::savedForLater, 4, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HeldReports reports;
        FakeStreakSource source;
        Streak cached;
        cached.currentStreak = 3;
        source.cached = cached;
        VirtualTimerSource timers;
        FinishStreakQuizInteractor interactor{{.reports = reports,
                                               .repository = source,
                                               .timers = timers,
                                               .today = [] { return QDate(2026, 12, 16); },
                                               .newAttemptId = [] { return QStringLiteral("id"); }}};

        std::optional<StreakDayOutcome> outcome;
        // The coroutine takes references as parameters instead of capturing them: the lambda
        // object is gone after this statement, and captures read after the first suspension would
        // dangle. Both referents live until the end of the loop body.
        auto running = [](FinishStreakQuizInteractor &finishing,
                          std::optional<StreakDayOutcome> &into) -> QCoro::Task<> {
            auto run = finishing.run();
            into = co_await std::move(run);
        }(interactor, outcome);
        // At 1500 ms the budget is still open, so the answer added below wins. At exactly 2000 ms
        // it is spent, which fixes the limit itself as too late.
        timers.advance(c.answeredAfter);
        if (c.answers) {
            Streak server;
            server.currentStreak = 7;
            reports.answers.add(FinishStreakDay{FinishStreakDayResult::added, server, std::nullopt});
        }
        // The 5000 ms are real time and only bound a hang. Stopping here on failure also keeps the
        // lines below from reading an empty outcome.
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        EXPECT_EQ(outcome->delivery, c.delivery);
        EXPECT_EQ(outcome->day.streak.currentStreak, c.currentStreak);
        EXPECT_EQ(reports.kept, c.kept);
    }
}

} // namespace

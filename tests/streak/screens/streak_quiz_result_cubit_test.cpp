/*
 * Checks which words, count and notice the day-finished page shows for each kind of outcome. Every
 * cubit owns a real interactor built on the fixture's fakes, so the scripted reply passes through
 * the real report logic before it becomes text. The virtual clock is not advanced here, so the
 * outcome comes from the reply or from a failed report, not from the time budget. Before finish()
 * completes, the page has a neutral title and a question mark for the count.
 */
#include "common/time/timer_source.h"
#include "streak/screens/streak_quiz_result_cubit.h"
#include "streak_fakes.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

// Answers every report with `reply`, or fails when there is none.
struct ScriptedReports final : StreakDayReports {
    bool isLoggedIn() const override { return true; }
    QCoro::Task<FinishStreakDay> finishStreakDay(QString, QString) override
    {
        // Thrown inside the coroutine, so the error appears where the caller awaits the report and
        // not at the call itself.
        if (!reply)
            throw std::runtime_error("offline");
        co_return *reply;
    }
    // The day counts as kept, so the offline row gets a guessed streak with a notice.
    bool keepUnsentFinish(QString, QString) override { return true; }
    QCoro::Task<bool> hasPendingFinish() override { co_return true; }
    QCoro::Task<> runPendingFinish() override { co_return; }
    std::optional<FinishStreakDay> reply;
};

FinishStreakDay dayOf(int count, FinishStreakDayResult result = FinishStreakDayResult::added,
                      std::optional<QString> reward = std::nullopt)
{
    Streak streak;
    streak.currentStreak = count;
    return FinishStreakDay{result, streak, std::move(reward)};
}

class StreakQuizResultCubitTest : public ::testing::Test {
protected:
    // Builds a new cubit for each case, since one that has finished no longer shows the state
    // before the outcome. The interactor uses the fixture's fakes, which must outlive it.
    std::unique_ptr<StreakQuizResultCubit> makeCubit()
    {
        auto interactor = std::make_unique<FinishStreakQuizInteractor>(
            FinishStreakQuizInteractor::Dependencies{.reports = reports,
                                                     .repository = source,
                                                     .timers = timers,
                                                     .today = [] { return QDate(2026, 12, 16); },
                                                     .newAttemptId = [] { return QStringLiteral("id"); }});
        // The third of every list.
        return std::make_unique<StreakQuizResultCubit>(std::move(interactor), 2, [](qsizetype) { return 2; });
    }

    ScriptedReports reports;
    FakeStreakSource source;
    VirtualTimerSource timers;
};

TEST_F(StreakQuizResultCubitTest, TheWordsFollowTheOutcome)
{
    // Offline with nothing cached, the guess is 0 + 1 = 1, so it gets the first-day words plus a
    // notice. A count of 0 is shown as "?" with the words for a later day. A reward text replaces
    // the usual one, and a refused day shows a notice and no text. The counts 1, 5 and 22 cover
    // the three Russian plural forms.
    const struct {
        const char *name;
        std::optional<FinishStreakDay> reply;
        const char *title;
        const char *text;
        const char *count;
        const char *caption;
        bool notice;
    } cases[] = {
        {"first day", dayOf(1), "Первый шаг", "Отличное начало подготовки. Так держать!", "1", "день в ударе!", false},
        {"later day", dayOf(5), "Серия продолжается", "Хорошая работа. Продолжай завтра.", "5", "дней в ударе!", false},
        {"reward", dayOf(22, FinishStreakDayResult::alreadyExist, QStringLiteral("Ты молодец")), "День серии закрыт",
         "Ты молодец", "22", "дня в ударе!", false},
        {"zero", dayOf(0), "Серия продолжается", "Хорошая работа. Продолжай завтра.", "?", "дней в ударе!", false},
        {"refused", dayOf(3, FinishStreakDayResult::timeError), "День не засчитан", "", "3", "дня в ударе!", true},
        {"offline", std::nullopt, "Первый шаг", "Отличное начало подготовки. Так держать!", "1", "день в ударе!", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reports.reply = c.reply;
        const auto cubit = makeCubit();
        EXPECT_EQ(cubit->title(), "День закрыт"); // before the outcome
        EXPECT_EQ(cubit->countText(), "?");
        await(cubit->finish());
        EXPECT_EQ(cubit->kind(), "loaded");
        EXPECT_EQ(cubit->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(cubit->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(cubit->countText(), QString::fromUtf8(c.count));
        EXPECT_EQ(cubit->countCaption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(!cubit->notice().isEmpty(), c.notice);
    }
}

TEST_F(StreakQuizResultCubitTest, APageClosedBeforeTheOutcomeStaysAsItWas)
{
    reports.reply = dayOf(2);
    const auto cubit = makeCubit();
    int changes = 0;
    // Connected before close(), so a change made by closing would be counted as well.
    QObject::connect(cubit.get(), &StateHolderBase::stateChanged, [&changes] { ++changes; });
    cubit->close();
    // Finishing after the close must still end normally. The reply of 2 arrives but is dropped, so
    // the state stays "loading" and no change is signalled.
    EXPECT_NO_THROW(await(cubit->finish()));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(cubit->kind(), "loading");
}

} // namespace

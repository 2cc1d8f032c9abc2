#include "quiz_engine_fixture.h"

#include "quiz/domain/restore_unfinished_quiz_interactor.h"
#include "quiz/domain/select_current_question_interactor.h"

#include "support/await.h"
#include <QFile>

#include <gtest/gtest.h>

using namespace quiz_testing;
using namespace std::chrono_literals;

namespace {

int secondsLeft(const QuizState &state)
{
    return std::get<QuizTimerHasTimer>(std::get<QuizStateInProgress>(state).quizTimer).seconds;
}

class QuizStateRepositoryTest : public ::testing::Test {
protected:
    QuizEngineFixture f{100};

    void restore() { testing_support::await(f.assembly.createRestoreUnfinishedQuizInteractor()->call()); }
};

TEST_F(QuizStateRepositoryTest, ACountdownSavesItsTimeThenCountsDownAndEndsOnce)
{
    f.start(QuizTypeRare{}); // no elapsed-time count to publish states of its own
    QList<int> published;
    Subscription listening = f.quizState.state().subscribe([&](const QuizState &state) {
        if (const auto *running = std::get_if<QuizStateInProgress>(&state))
            if (const auto *timer = std::get_if<QuizTimerHasTimer>(&running->quizTimer))
                published.append(timer->seconds);
    });
    int timeOvers = 0;
    f.quizState.startTimer(30s, [&] { ++timeOvers; });
    EXPECT_EQ(secondsLeft(testing_support::await(f.storage.getCurrentQuizState()).value()), 30) << "saved at once";

    f.advance(29s);
    EXPECT_EQ(published.first(), 30);
    EXPECT_EQ(published.last(), 1);
    EXPECT_EQ(published.size(), 30);
    EXPECT_EQ(timeOvers, 0);
    f.advance(1s);
    EXPECT_EQ(timeOvers, 1);
    EXPECT_EQ(published.last(), 0);
    f.advance(10s);
    EXPECT_EQ(timeOvers, 1);
    EXPECT_EQ(f.timers.pendingTimers(), 0u);
}

TEST_F(QuizStateRepositoryTest, TicksArePublishedButNotWritten)
{
    f.router->sprintTime = 600s;
    f.start(QuizTypeSprint{});
    f.advance(5s);
    EXPECT_EQ(secondsLeft(f.current()), 595);
    EXPECT_EQ(f.running().quizDuration, QuizDuration(5s));
    const auto saved = testing_support::await(f.storage.getCurrentQuizState());
    EXPECT_EQ(secondsLeft(*saved), 600);
    EXPECT_EQ(saved->quizDuration, QuizDuration(0));
}

TEST_F(QuizStateRepositoryTest, TheTimeSpentCountsUpToTheEndOfTheCountdownWhicheverTimerComesFirst)
{
    // A new quiz starts the count first; a restored one starts the countdown first.
    for (const bool countdownFirst : {false, true}) {
        SCOPED_TRACE(countdownFirst ? "countdown first" : "count first");
        QuizEngineFixture quiz{100};
        quiz.start(QuizTypeRare{}); // no timers of its own
        std::optional<QuizDuration> spentAtTheEnd;
        const auto startCountdown = [&] {
            quiz.quizState.startTimer(10s, [&] { spentAtTheEnd = quiz.running().quizDuration; });
        };
        if (countdownFirst)
            startCountdown();
        quiz.quizState.startExamDurationMeasuring();
        if (!countdownFirst)
            startCountdown();
        quiz.advance(10s);
        EXPECT_EQ(spentAtTheEnd, QuizDuration(10s));
    }
}

TEST_F(QuizStateRepositoryTest, SavingANonRunningStateStopsBothTimersAndRemovesTheFile)
{
    f.router->sprintTime = 60s;
    f.start(QuizTypeSprint{});
    ASSERT_TRUE(f.savedFileExists());
    f.quizState.saveState(QuizStateIdle{});
    EXPECT_FALSE(f.savedFileExists());
    EXPECT_EQ(f.timers.pendingTimers(), 0u);
    f.quizState.saveState(QuizStateIdle{});
    EXPECT_FALSE(f.savedFileExists());
}

TEST_F(QuizStateRepositoryTest, ARestartGoesOnAtTheSameQuestionWithTheSavedTime)
{
    f.start(QuizTypeExam{});
    f.answerCurrent(true);
    f.advance(100s); // published only
    const QuestionId currentBefore = f.running().examQuestions.at(4).question.id();
    f.assembly.createSelectCurrentQuestionInteractor()->call(currentBefore); // saves 3500 s left

    QuizEngineFixture restarted(100);
    QFile::copy(f.storage.filePath(), restarted.storage.filePath());
    testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call());

    EXPECT_EQ(restarted.router->calls, QStringList{QStringLiteral("openQuiz")});
    const QuizStateInProgress state = restarted.running();
    EXPECT_EQ(state.currentQuestionId, currentBefore);
    EXPECT_EQ(secondsLeft(state), 3500);
    EXPECT_EQ(state.examQuestions.size(), 80);
    restarted.advance(3500s);
    EXPECT_EQ(restarted.finished().questionsCount, 80);
}

TEST_F(QuizStateRepositoryTest, AMockExamSavedBeforeItsCountdownRestoresWithTheFullTime)
{
    f.quizState.saveState(QuizStateInProgress{
        f.course, QuizTypeVelmoraExam{}, {{f.courseQuestions.at(0), std::nullopt}}, f.qid(1), QuizTimerNoTimer{}, 0ms});
    restore();
    EXPECT_EQ(secondsLeft(f.current()), 3600);
}

TEST_F(QuizStateRepositoryTest, ASavedQuizThatCannotRunIsDroppedAndNothingOpens)
{
    f.start(QuizTypeNonStop{});
    f.router->calls.clear();
    f.questions.setCourse(f.course, makeQuestions(f.course, 5));
    f.quizState.saveState(QuizStateIdle{}); // as after a restart
    f.storage.save(QuizStateInProgress{
        f.course, QuizTypeNonStop{}, {{f.courseQuestions.at(50), std::nullopt}}, f.qid(51), QuizTimerNoTimer{}, 0ms});

    restore();
    EXPECT_TRUE(f.router->calls.isEmpty());
    EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(f.current()));
    EXPECT_FALSE(f.savedFileExists());
    EXPECT_EQ(f.crashReporter.captured.size(), 1u) << "the dropped quiz is reported";
    restore(); // nothing left to trip over
    EXPECT_TRUE(f.router->calls.isEmpty());
    EXPECT_EQ(f.crashReporter.captured.size(), 1u);
}

} // namespace

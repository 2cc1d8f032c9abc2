/*
 * Plays whole quizzes through QuizEngineFixture and checks how answers are scored and how the
 * different kinds of quiz end. A test starts a quiz, gives answers, moves the clock with advance,
 * then reads the state, the router's recorded calls and what the fake repositories were asked to
 * write. Answer 1 is the correct one for these questions and 2 a wrong one. Answering the last
 * open question finishes many quizzes after a 700 ms pause, so tests advance by that much before
 * looking at the result. The router's replies are set beforehand, or held back to place a
 * confirmation before or after another event.
 */
#include "quiz_engine_fixture.h"

#include "common/async/run_detached.h"
#include "quiz/domain/answer_question_use_case.h"
#include "quiz/domain/close_quiz_use_case.h"
#include "quiz/domain/finish_exam_use_case.h"
#include "quiz/domain/get_quiz_progress_interactor.h"
#include "quiz/domain/go_to_actual_question_use_case.h"
#include "support/await.h"

#include <gtest/gtest.h>

using namespace quiz_testing;
using namespace std::chrono_literals;

namespace {

class AnswerAndFinishTest : public ::testing::Test {
protected:
    QuizEngineFixture f{100};
    // Declared after f because it takes its course from it.
    const QuestionsPackId block{1, f.course, false};
};

// Question 1 is answered wrong and then right, and the last answer decides: 2 of 3 are correct,
// and 2 * 100 / 3 gives 66, rounded down.
TEST_F(AnswerAndFinishTest, ATrainingEndsSevenHundredMillisecondsAfterItsLastAnswer)
{
    f.questions.addPack(block, f.courseQuestions.mid(0, 3));
    f.start(QuizTypeTraining{block});
    f.answer(1, 2);
    f.answer(1, 1); // replaces the first answer
    f.answer(2, 1);
    EXPECT_EQ(f.running().examQuestions.at(0).answerId, 1);
    f.answer(3, 2);
    // One millisecond short of the pause the quiz must still be running, which pins the delay from
    // both sides.
    f.advance(699ms);
    ASSERT_TRUE(std::holds_alternative<QuizStateInProgress>(f.current()));
    f.advance(1ms);

    const QuizStateFinished finished = f.finished();
    EXPECT_EQ(finished.correctCount, 2);
    EXPECT_EQ(finished.questionsCount, 3);
    EXPECT_EQ(finished.percent, 66);
    EXPECT_EQ(finished.wrongQuestionIds, QSet<QuestionId>{f.qid(3)});
    // mid(1) leaves out the call recorded while the quiz started, here and in the tests below.
    EXPECT_EQ(f.router->calls.mid(1),
              (QStringList{"showEndQuizDialog QuizStateFinishedReason.userEnd", "showQuizResults"}));
    EXPECT_FALSE(f.savedFileExists());
    // One entry per answer given, empty for a correct one. The replaced wrong answer to question 1
    // stays recorded as a mistake, and the frequencies likewise count four answers for three
    // questions.
    EXPECT_EQ(f.mistakes.added, (QList<QList<QuestionId>>{{f.qid(1)}, {}, {}, {f.qid(3)}}));
    EXPECT_EQ(f.frequencies.incremented.size(), 4);
}

// A question has 30 seconds: 10 pass, 20 are left, and the next 5 change nothing because the
// countdown stands still. Moving on starts it at 30 again. The finished marathon counts the 2
// questions reached, not the 100 of the course.
TEST_F(AnswerAndFinishTest, AMarathonEndsAtItsFirstWrongAnswer)
{
    f.start(QuizTypeMarathon{});
    f.advance(10s);
    f.answerCurrent(true);
    f.advance(5s);
    EXPECT_EQ(f.running().quizTimer, QuizTimer(QuizTimerHasTimer{20})) << "stopped by the correct answer";

    f.assembly.createGoToActualQuestionUseCase()->call();
    EXPECT_EQ(f.running().currentQuestionId, f.running().examQuestions.at(1).question.id());
    EXPECT_EQ(f.running().quizTimer, QuizTimer(QuizTimerHasTimer{30}));

    f.answerCurrent(false);
    f.advance(700ms);
    EXPECT_EQ(f.finished().questionsCount, 2);
    EXPECT_EQ(f.router->calls.mid(1),
              (QStringList{"showEndQuizDialog QuizStateFinishedReason.wrongAnswer", "showQuizResults"}));
}

// A course of two questions runs out after two correct answers. The 60 seconds that follow equal
// two full countdowns, yet the reason stays userEnd, so no leftover countdown decides the ending.
TEST_F(AnswerAndFinishTest, AMarathonWithNothingLeftEndsNormally)
{
    QuizEngineFixture small(2);
    small.start(QuizTypeMarathon{});
    small.answerCurrent(true);
    small.assembly.createGoToActualQuestionUseCase()->call();
    small.answerCurrent(true);
    small.assembly.createGoToActualQuestionUseCase()->call();
    small.advance(60s);
    EXPECT_EQ(small.finished().correctCount, 2);
    EXPECT_EQ(small.router->calls.mid(1),
              (QStringList{"showEndQuizDialog QuizStateFinishedReason.userEnd", "showQuizResults"}));
}

// The 70 unanswered questions count as wrong. 10 of 80 is 12.5 percent, which is stored as 12.
TEST_F(AnswerAndFinishTest, AnExamWhoseTimeRunsOutCountsEveryQuestion)
{
    f.start(QuizTypeExam{});
    // The exam takes 80 of the 100 course questions, so the ids are read from the running state
    // and not assumed to be 1 to 10.
    for (int i = 0; i < 10; ++i)
        f.answer(f.running().examQuestions.at(i).question.id().id, 1);
    f.advance(3600s);

    const QuizStateFinished finished = f.finished();
    EXPECT_EQ(finished.questionsCount, 80);
    EXPECT_EQ(finished.correctCount, 10);
    EXPECT_EQ(finished.percent, 12);
    EXPECT_EQ(finished.wrongQuestionIds.size(), 70);
    ASSERT_EQ(f.examAttempts->submitted.size(), 1);
    const ExamAttempt attempt = f.examAttempts->submitted.first();
    EXPECT_EQ(attempt.type, ExamAttemptType::basic);
    EXPECT_EQ(attempt.totalQuestions, 80);
    EXPECT_EQ(attempt.correctAnswers, 10);
    EXPECT_EQ(attempt.duration, 3600s);
    EXPECT_EQ(attempt.scorePercent, std::nullopt);
    EXPECT_EQ(f.router->calls.mid(1),
              (QStringList{"showEndQuizDialog QuizStateFinishedReason.timeIsOver", "showQuizResults"}));
}

// Holding the exam attempt leaves the state in progress although the time is over. An answer in
// that gap must not reach the score, the mistakes or the frequencies, or the result would disagree
// with the attempt already being written.
TEST_F(AnswerAndFinishTest, AnAnswerGivenWhileTheTimeOverFinishWritesCountsNowhere)
{
    f.start(QuizTypeExam{});
    f.examAttempts->hold = true;
    f.advance(3600s); // the finish now waits for the exam attempt to be kept
    ASSERT_TRUE(std::holds_alternative<QuizStateInProgress>(f.current()));

    f.answer(f.running().examQuestions.at(0).question.id().id, 2);
    f.examAttempts->release();

    EXPECT_TRUE(f.mistakes.added.isEmpty());
    EXPECT_TRUE(f.frequencies.incremented.isEmpty());
    EXPECT_EQ(f.finished().correctCount, 0);
    EXPECT_TRUE(f.finished().examQuestions.constFirst().answerId == std::nullopt);
}

// Unlike the basic exam, this type writes its progress in one batch at the finish. One wrong
// answer and 78 unanswered questions make 79 mistakes, while the frequencies get all 80 ids in a
// single list.
TEST_F(AnswerAndFinishTest, TheMockExamIsFinishedByTheUserAndCapturedAtItsEnd)
{
    f.start(QuizTypeVelmoraExam{});
    f.answer(f.running().examQuestions.at(0).question.id().id, 1);
    f.answer(f.running().examQuestions.at(1).question.id().id, 2);
    f.advance(1s);
    EXPECT_TRUE(f.frequencies.incremented.isEmpty()) << "not captured one by one";

    f.router->confirmFinish = false;
    testing_support::await(f.assembly.createFinishExamUseCase()->call());
    // The two numbers are the answered questions and the total. After a refusal the quiz must go
    // on, so that the second attempt can finish it.
    EXPECT_EQ(f.router->calls.last(), QStringLiteral("confirmQuizFinish 2 80"));
    ASSERT_TRUE(std::holds_alternative<QuizStateInProgress>(f.current()));

    // With the 1 second before the refused finish this makes the 100 seconds of the attempt: the
    // refusal neither stops nor restarts the countdown.
    f.advance(99s);
    f.router->confirmFinish = true;
    testing_support::await(f.assembly.createFinishExamUseCase()->call());
    EXPECT_EQ(f.finished().questionsCount, 80);
    EXPECT_EQ(f.mistakes.added.last().size(), 79);
    EXPECT_EQ(f.frequencies.incremented, QList<QList<QuestionId>>{[&] {
                  QList<QuestionId> all;
                  for (const ExamQuestion &q : f.finished().examQuestions)
                      all.append(q.question.id());
                  return all;
              }()});
    ASSERT_EQ(f.examAttempts->submitted.size(), 1);
    EXPECT_EQ(f.examAttempts->submitted.first().type, ExamAttemptType::velmora);
    EXPECT_EQ(f.examAttempts->submitted.first().duration, 100s) << "from the remaining time of the countdown";
    EXPECT_EQ(f.router->calls.last(), QStringLiteral("showQuizResults"));
}

// In these cases two ends compete for the same exam. One of them does the whole finish and the
// other must find nothing left to do. The counts of one for the attempt, the frequency batch and
// the results page would show a second run.
TEST(QuizFinishRaces, AnExamIsFinishedOnceHoweverItsEndComes)
{
    // Detached because the confirmation is held: awaiting the call here would never reach the step
    // that answers it.
    const auto finishExamDetached = [](QuizEngineFixture &fx) {
        runDetached(fx.assembly.createFinishExamUseCase()->call(), QStringLiteral("finish"));
    };
    struct Case {
        const char *name;
        std::function<void(QuizEngineFixture &)> race;
    };
    const QList<Case> cases{
        {"double finish button",
         [&](QuizEngineFixture &fx) {
             finishExamDetached(fx);
             finishExamDetached(fx);
             fx.router->answerHeldConfirmation(true);
             // Letting the full hour pass afterwards shows that the countdown does not finish the
             // quiz a second time.
             fx.advance(3600s);
         }},
        {"time runs out while the confirmation is open",
         [&](QuizEngineFixture &fx) {
             finishExamDetached(fx);
             fx.advance(3600s);
             fx.router->answerHeldConfirmation(true);
         }},
        {"finish confirmed as the time runs out",
         [&](QuizEngineFixture &fx) {
             finishExamDetached(fx);
             // 3599 of the 3600 seconds leave one on the countdown, so the confirmed finish and
             // the end of the time fall close together.
             fx.advance(3599s);
             fx.router->answerHeldConfirmation(true);
             fx.advance(1s);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuizEngineFixture fx(100);
        fx.router->holdConfirmations = true;
        fx.start(QuizTypeVelmoraExam{});
        c.race(fx);
        EXPECT_TRUE(std::holds_alternative<QuizStateFinished>(fx.current()));
        EXPECT_EQ(fx.examAttempts->submitted.size(), 1);
        EXPECT_EQ(fx.frequencies.incremented.size(), 1);
        EXPECT_EQ(fx.router->calls.count(QStringLiteral("showQuizResults")), 1);
    }
}

// With one question in the pack, its answer is also the last, so the call pauses before the
// finish. Destroying the engine during that pause must end the call too, or it would resume on
// objects that are gone.
TEST(QuizEngineTeardown, AnAnswerPausingBeforeTheFinishEndsWithTheEngine)
{
    // Held by pointer so that the test can destroy the whole engine while the answer is still
    // pausing.
    auto fx = std::make_unique<QuizEngineFixture>(100);
    const QuestionsPackId block{1, fx->course, false};
    fx->questions.addPack(block, fx->courseQuestions.mid(0, 1));
    fx->start(QuizTypeTraining{block});
    std::shared_ptr<AnswerQuestionUseCase> answering = fx->assembly.createAnswerQuestionUseCase();
    const std::weak_ptr<AnswerQuestionUseCase> running = answering;
    runDetached(answering->call(fx->qid(1), 1), QStringLiteral("answer"));
    // From here on the pausing call is what keeps the use case alive, so the weak pointer tells
    // whether that call still exists.
    answering.reset();
    ASSERT_FALSE(running.expired()) << "the finish did not pause";

    fx.reset();
    EXPECT_TRUE(running.expired());
}

// Two answers and the exam attempt fail to be written, yet there is one dialog and one crash
// report. The failed writes are kept and hold up neither the finish nor the removal of the saved
// quiz file.
TEST_F(AnswerAndFinishTest, FailedProgressWritesAreReportedOnceAndTheQuizStillFinishes)
{
    f.mistakes.failWrites = true;
    f.frequencies.failWrites = true;
    f.examAttempts->fail = true;
    f.start(QuizTypeExam{});
    const QList<ExamQuestion> questions = f.running().examQuestions;
    f.answer(questions.at(0).question.id().id, 2);
    f.answer(questions.at(1).question.id().id, 2);
    f.advance(3600s);

    EXPECT_EQ(f.finished().questionsCount, 80);
    EXPECT_FALSE(f.savedFileExists());
    EXPECT_EQ(f.router->calls.last(), QStringLiteral("showQuizResults"));
    EXPECT_EQ(f.router->calls.count(QStringLiteral("showProgressNotSavedDialog")), 1);
    EXPECT_EQ(f.crashReporter.captured.size(), 1);
    EXPECT_EQ(f.progressWrites.keptCount(), 3) << "both answers and the exam attempt";
}

// Answers that could not be written stay with the running quiz and are tried again with the next
// answer. When the eighth goes through, the waiting seven go with it: 7 mistakes, because the
// eighth is correct, and 8 frequency entries.
TEST_F(AnswerAndFinishTest, AnswersRefusedByAFullDiskAreWrittenOnceThereIsRoomAgain)
{
    f.start(QuizTypeExam{});
    const QList<ExamQuestion> questions = f.running().examQuestions;
    f.mistakes.failWrites = true;
    for (int i = 0; i < 7; ++i)
        f.answer(questions.at(i).question.id().id, 2);
    EXPECT_EQ(f.router->calls.count(QStringLiteral("showProgressNotSavedDialog")), 1) << "told once, not per answer";
    EXPECT_TRUE(f.mistakes.mistakeIds.value()->isEmpty());
    EXPECT_EQ(f.running().unwrittenAnswers.size(), 7) << "a restart now would write them";

    f.mistakes.failWrites = false;
    f.answer(questions.at(7).question.id().id, 1);
    EXPECT_EQ(f.mistakes.mistakeIds.value()->size(), 7);
    EXPECT_EQ(f.frequencies.incremented.size(), 8) << "each answer counted once";
    EXPECT_EQ(f.progressWrites.keptCount(), 0);
    EXPECT_TRUE(f.running().unwrittenAnswers.isEmpty()) << "a restart now would write nothing twice";

    // A later failure is news again.
    f.mistakes.failWrites = true;
    f.answer(questions.at(8).question.id().id, 2);
    EXPECT_EQ(f.router->calls.count(QStringLiteral("showProgressNotSavedDialog")), 2);
}

TEST(AnswerAndFinishCauseTest, TheMessageNamesWhyTheAnswersAreNotSaved)
{
    const struct {
        DatabaseError::Cause failure;
        ProgressNotSavedCause told;
    } cases[] = {
        {DatabaseError::Cause::diskFull, ProgressNotSavedCause::diskFull},
        {DatabaseError::Cause::writeRefused, ProgressNotSavedCause::writeRefused},
        {DatabaseError::Cause::other, ProgressNotSavedCause::other},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.told));
        // A new fixture per cause, because a running quiz shows the dialog once for a lasting
        // failure and the later causes would go unseen.
        QuizEngineFixture f{100};
        f.start(QuizTypeExam{});
        f.mistakes.failWrites = true;
        f.mistakes.failureCause = c.failure;
        f.answer(f.running().examQuestions.at(0).question.id().id, 2);
        EXPECT_EQ(f.router->progressNotSavedCauses, QList<ProgressNotSavedCause>{c.told});
    }
}

// 15 of 20 is 75 percent, below the stored 80, which stays. 17 of 20 is 85 percent and replaces
// it.
TEST_F(AnswerAndFinishTest, AShortExamKeepsTheBestResult)
{
    f.questions.addPack(block, f.courseQuestions.mid(0, 20));
    f.packsProgress.bestResults.insert(block, 80);
    struct Case {
        int correct;
        int stored;
    };
    // Both rounds share f, so the second quiz starts from the finished state of the first and
    // meets the best result it left.
    for (const Case &c : {Case{15, 80}, Case{17, 85}}) {
        f.router->shortExamCount = 20;
        f.start(QuizTypeShortExam{block});
        const QList<ExamQuestion> questions = f.running().examQuestions;
        for (int i = 0; i < questions.size(); ++i)
            f.answer(questions.at(i).question.id().id, i < c.correct ? 1 : 2);
        f.advance(700ms);
        EXPECT_EQ(f.packsProgress.bestResults.value(block), c.stored);
    }
}

// Question 1 is corrected and leaves the mistakes, while the wrong answer keeps question 2 in. The
// removal arrives as one set for the whole quiz, not as one per answer.
TEST_F(AnswerAndFinishTest, AMistakesQuizClearsItsCorrectedMistakesAtTheEnd)
{
    f.mistakes.mistakeIds.add({f.qid(1), f.qid(2)});
    f.router->mistakesCount = 2;
    f.start(QuizTypeMistakes{});
    f.answer(1, 1);
    f.answer(2, 2);
    f.advance(700ms);
    EXPECT_EQ(f.mistakes.removed, QList<QSet<QuestionId>>{{f.qid(1)}});
    EXPECT_EQ(f.mistakes.mistakeIds.value(), QSet<QuestionId>{f.qid(2)});
}

// No time is advanced, so the marks are made with the answers and not at the finish. There is one
// entry per answer, empty for the wrong one.
TEST_F(AnswerAndFinishTest, FavouriteQuizzesMarkCorrectFavouritesLearned)
{
    f.favorites.favoriteIds.add({f.qid(1), f.qid(2)});
    f.start(QuizTypeFavorites{2, false});
    f.answer(1, 1);
    f.answer(2, 2);
    EXPECT_EQ(f.favorites.markedLearned, (QList<QList<QuestionId>>{{f.qid(1)}, {}}));
}

// The first two questions are answered wrong. Refusing the correction work closes the quiz;
// agreeing starts a new quiz of exactly those two questions, whose end leads to the streak result.
TEST_F(AnswerAndFinishTest, AStreakExamWithMistakesOffersACorrectionWork)
{
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree);
        // A fixture for each reply, because the router's calls pile up and are checked by
        // position.
        QuizEngineFixture fx(30);
        fx.router->agreeToCorrectionWork = agree;
        fx.start(QuizTypeStreakExam{});
        const QList<ExamQuestion> questions = fx.running().examQuestions;
        for (int i = 0; i < questions.size(); ++i)
            fx.answer(questions.at(i).question.id().id, i < 2 ? 2 : 1);
        fx.advance(700ms);
        EXPECT_EQ(fx.router->calls.at(2), QStringLiteral("askForStreakCorrectionWork"));
        if (!agree) {
            EXPECT_EQ(fx.router->calls.last(), QStringLiteral("closeQuiz"));
            continue;
        }
        const QuizStateInProgress correction = fx.running();
        EXPECT_EQ(
            correction.quizType,
            QuizType(QuizTypeCorrectionWork({questions.at(0).question.id(), questions.at(1).question.id()}, true)));
        EXPECT_EQ(correction.examQuestions.size(), 2);
        fx.answerCurrent(true);
        // Answered by id, without moving on to the second question first.
        fx.answer(correction.examQuestions.at(1).question.id().id, 1);
        fx.advance(700ms);
        EXPECT_EQ(fx.router->calls.last(), QStringLiteral("showStreakQuizResult"));
    }
}

// A refused exit leaves the quiz running. An agreed one goes straight to idle and must leave
// neither a saved file, which the next start would restore, nor a pending timer.
TEST_F(AnswerAndFinishTest, ClosingAsksFirstAndScoresNothing)
{
    f.start(QuizTypeNonStop{});
    f.router->confirmExit = false;
    testing_support::await(f.assembly.createCloseQuizUseCase()->call());
    EXPECT_TRUE(std::holds_alternative<QuizStateInProgress>(f.current()));

    f.router->confirmExit = true;
    testing_support::await(f.assembly.createCloseQuizUseCase()->call());
    EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(f.current()));
    EXPECT_EQ(f.router->calls.last(), QStringLiteral("closeQuiz"));
    EXPECT_FALSE(f.savedFileExists());
    EXPECT_EQ(f.timers.pendingTimers(), 0u);
}

TEST_F(AnswerAndFinishTest, AQuizStuckWhileStartingCanStillBeClosed)
{
    // The state is put in directly, as a start that never completes would leave it. There is no
    // quiz in progress here, so closing must not depend on one.
    f.quizState.saveState(QuizStateStarting{});
    f.router->confirmExit = true;

    testing_support::await(f.assembly.createCloseQuizUseCase()->call());

    EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(f.current()));
    EXPECT_EQ(f.router->calls.last(), QStringLiteral("closeQuiz"));
}

// The countdown goes on under the open question. Once the results are shown, a late yes must not
// close them, so the list ends with showQuizResults and holds no closeQuiz.
TEST_F(AnswerAndFinishTest, TimeRunningOutUnderTheExitQuestionShowsTheResults)
{
    f.router->holdConfirmations = true;
    f.start(QuizTypeExam{});
    runDetached(f.assembly.createCloseQuizUseCase()->call(), QStringLiteral("close"));
    f.advance(3600s);
    f.router->answerHeldConfirmation(true); // too late: the question is gone with the quiz

    EXPECT_TRUE(std::holds_alternative<QuizStateFinished>(f.current()));
    EXPECT_EQ(
        f.router->calls.mid(1),
        (QStringList{"confirmQuizExit", "showEndQuizDialog QuizStateFinishedReason.timeIsOver", "showQuizResults"}));
}

// Two listeners follow the same sprint: call(false) passes on the timer's changes as well,
// call(true) leaves out states in which nothing but the timer moved.
TEST_F(AnswerAndFinishTest, ProgressListenersSkipTimerTicks)
{
    f.router->sprintTime = 60s;
    f.start(QuizTypeSprint{});
    int all = 0;
    int kept = 0;
    Subscription allStates = f.assembly.createGetQuizProgressInteractor()->call(false).subscribe(
        [&](const QuizStateInProgress &) { ++all; });
    Subscription changes = f.assembly.createGetQuizProgressInteractor()->call(true).subscribe(
        [&](const QuizStateInProgress &) { ++kept; });
    f.advance(3s);
    f.answerCurrent(true);
    EXPECT_EQ(kept, 2) << "the first state and the answer";
    EXPECT_GT(all, 5);
}

} // namespace

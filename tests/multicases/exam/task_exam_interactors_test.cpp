/*
 * Plays whole exams through the interactors: one starts the exam, one takes answers, one reports
 * the current state and one works out the medal. They share a single exam repository, which holds
 * the running exam, while results and medals go to the progress repository. An exam has to be
 * started before answers count. The last answer completes it and stores the best result, and the
 * medal is stored separately, when it is asked for.
 */
#include "data/repositories/repository_fixture.h"
#include "domain/progress_sync/progress_clock.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/exam/task_exam_interactors.h"
#include "multicases/exam/task_exam_repository.h"
#include "multicases/multi_cases_fixtures.h"
#include "support/virtual_timer_source.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using testing_support::await;
using testing_support::latest;

// The exam over a real encrypted database, as the application runs it.
class TaskExamTest : public ::testing::Test {
protected:
    // The id of a right and of a wrong answer of the question.
    static int rightAnswerOf(const MultiCaseExamQuestion &question)
    {
        // Takes the first match in the shuffled order; 0 means that the question has no such
        // answer.
        for (const MultiCaseExamAnswer &answer : question.answers) {
            if (answer.isCorrect)
                return answer.id;
        }
        return 0;
    }
    static int wrongAnswerOf(const MultiCaseExamQuestion &question)
    {
        for (const MultiCaseExamAnswer &answer : question.answers) {
            if (!answer.isCorrect)
                return answer.id;
        }
        return 0;
    }

    MultiCaseExamCurrentState current() { return latest(currentExam.run()); }

    // Answers every question of the running exam: the first `successful` rightly, the rest wrongly.
    void answerAll(int successful)
    {
        // Ends when no question is current, so an exam that is not running or already complete is
        // left alone. The count starts at 0 on each call and covers only the questions still open.
        // An answer that did not move the exam on would keep this loop running for ever.
        for (int answered = 0; current().currentQuestion; ++answered) {
            // Copied, because `current()` returns a temporary state that is gone after this line,
            // and the answer moves the exam to another question.
            const MultiCaseExamQuestion question = *current().currentQuestion;
            const int id = answered < successful ? rightAnswerOf(question) : wrongAnswerOf(question);
            await(ask.run(question.id, {id}));
        }
    }

    // Declared in the order of use: the interactors keep working with the repositories, the course
    // and the random source above them, and the medal interactor also takes the current state one.
    testing_support::RepositoryDatabase db;
    testing_support::CountingSyncTrigger trigger;
    VirtualTimerSource wall;
    ProgressClock clock{wall};
    MultiCasesUserProgressRepositoryImpl progress{db.database, trigger, clock};
    multi_cases_testing::FakeCurrentCourse courses;
    multi_cases_testing::ReversingRandomSource random;
    TaskExamRepository repository;
    StartTaskExamInteractor start{repository, random};
    AskTaskExamQuestionInteractor ask{repository, progress};
    CurrentExamStateInteractor currentExam{repository};
    CalcMultiCaseMedalInteractor medal{progress, courses, currentExam};
    MultiCaseInfo theCase = multi_cases_testing::clinicalCase(14);
};

TEST_F(TaskExamTest, AnswersWalkTheQuestionsInOrderAndTheLastCompletesTheExam)
{
    start.run(theCase);
    MultiCaseExamCurrentState state = current();
    EXPECT_TRUE(state.answered.empty());
    EXPECT_EQ(state.total, 14);
    ASSERT_TRUE(state.currentQuestion);
    EXPECT_EQ(state.currentQuestion->id, 1);

    // An empty choice is an answer as well: it is recorded and the exam moves on to question 2.
    await(ask.run(1, {}));
    state = current();
    ASSERT_EQ(state.answered.size(), 1u);
    EXPECT_TRUE(state.answered.front().selectedIds.isEmpty());
    EXPECT_EQ(state.currentQuestion->id, 2);
    EXPECT_EQ(state.total, 14);

    // Thirteen of the 14 questions are still open here, so all of them are answered rightly.
    answerAll(14);
    state = current();
    EXPECT_FALSE(state.currentQuestion);
    // The total stays at 14 through the exam and after it, whatever has been answered.
    EXPECT_EQ(state.total, 14);
    EXPECT_TRUE(std::holds_alternative<TaskExamCompletedState>(repository.getCurrentState()));
}

// A second press of "Ответить" carries the question it was meant for: it never answers the next one.
TEST_F(TaskExamTest, AnAnswerForAnotherQuestionThanTheCurrentOneChangesNothing)
{
    start.run(theCase);
    await(ask.run(1, {1}));
    // Question 2 is current by now, so the repeated answer for question 1 is dropped. The next
    // call shows the same for a question that is still ahead.
    await(ask.run(1, {1}));
    await(ask.run(5, {1}));
    EXPECT_EQ(current().answered.size(), 1u);
    EXPECT_EQ(current().currentQuestion->id, 2);
}

TEST_F(TaskExamTest, AnsweringWithoutARunningExamStoresNothing)
{
    await(ask.run(1, {1}));
    EXPECT_TRUE(std::holds_alternative<TaskExamIdleState>(repository.getCurrentState()));

    // An exam of one question is completed by its first answer, which gives a completed state to
    // send a late answer to.
    theCase = multi_cases_testing::clinicalCase(1);
    start.run(theCase);
    answerAll(1);
    const TaskExamState completed = repository.getCurrentState();
    await(ask.run(1, {1}));
    EXPECT_EQ(repository.getCurrentState(), completed);
    EXPECT_EQ(await(progress.getBestExamResult(theCase.id)), (MultiCaseExamResult{1, 1}));
    // Only the completed exam saved something. Neither the answer before the start nor the one
    // after the end added a notice.
    EXPECT_EQ(trigger.notices, 1);
}

TEST_F(TaskExamTest, ACaseWithoutQuestionsIsCompletedAtOnceWithNothingStored)
{
    theCase.questions.clear();
    start.run(theCase);
    const MultiCaseExamCurrentState state = current();
    EXPECT_FALSE(state.currentQuestion);
    EXPECT_EQ(state.total, 0);
    // Nothing at all is stored, which differs from a stored result of 0 out of 0.
    EXPECT_EQ(await(progress.getBestExamResult(theCase.id)), std::nullopt);
}

TEST_F(TaskExamTest, TheBestResultIsReplacedOnlyByAHigherCount)
{
    start.run(theCase);
    answerAll(9);
    EXPECT_EQ(await(progress.getBestExamResult(theCase.id)), (MultiCaseExamResult{9, 14}));

    // Nine of 12 is a larger share than nine of 14, but the count is the same, so the stored
    // result stays as it was. Ten of 12 then replaces it together with its total.
    theCase.questions.resize(12);
    start.run(theCase);
    answerAll(9);
    EXPECT_EQ(await(progress.getBestExamResult(theCase.id)), (MultiCaseExamResult{9, 14}));

    start.run(theCase);
    answerAll(10);
    EXPECT_EQ(await(progress.getBestExamResult(theCase.id)), (MultiCaseExamResult{10, 12}));
}

// The medal is this attempt's; a higher stored one stays, and it is stored only when the results ask.
TEST_F(TaskExamTest, TheMedalIsThisAttemptsAndIsStoredOnlyWhenHigher)
{
    start.run(theCase);
    answerAll(12);
    // Completing the exam stores the best result but no medal; that happens in the medal
    // interactor below.
    EXPECT_EQ(latest(progress.getMedal(theCase.id)), MultiCaseMedal::none);
    EXPECT_EQ(await(medal.run(theCase.id)), MultiCaseMedal::gold);
    // Stored by the time it is shown.
    EXPECT_EQ(latest(progress.getMedal(theCase.id)), MultiCaseMedal::gold);

    start.run(theCase);
    answerAll(10);
    // Ten successes give silver for this attempt although gold from the first one is stored. The
    // returned medal and the stored one differ on purpose.
    EXPECT_EQ(await(medal.run(theCase.id)), MultiCaseMedal::silver);
    EXPECT_EQ(latest(progress.getMedal(theCase.id)), MultiCaseMedal::gold);
    // The results count the same successful answers as the stored best result.
    EXPECT_EQ(await(progress.getBestExamResult(theCase.id)), (MultiCaseExamResult{12, 14}));
}

TEST_F(TaskExamTest, WithoutACurrentCourseNoMedalIsComputed)
{
    start.run(theCase);
    answerAll(12);
    // The course is taken away after the exam, so only the medal step meets its absence. It throws
    // before anything is stored, which the last check confirms.
    courses.current.add(std::nullopt);
    EXPECT_THROW(await(medal.run(theCase.id)), CourseIdNotFound);
    EXPECT_EQ(latest(progress.getMedal(theCase.id)), MultiCaseMedal::none);
}

} // namespace

/*
 * Exercises the state holders behind the exam, results and mode choice screens without any views,
 * over real repositories and a test database. The exam holder writes its progress into one shared
 * exam repository, and the results holder reads the finished exam from there, so a test solves an
 * exam first and then looks at the results. Navigation is only recorded. Changes that pass through
 * storage or streams arrive later, so tests wait for them with the event loop running.
 */
#include "data/repositories/repository_fixture.h"
#include "domain/progress_sync/progress_clock.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/exam/task_exam_repository.h"
#include "multicases/multi_cases_fixtures.h"
#include "multicases/screens/case/multi_case_exam_cubit.h"
#include "multicases/screens/case/multi_case_results_cubit.h"
#include "multicases/screens/case/multi_case_select_mode_cubit.h"
#include "support/virtual_timer_source.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using testing_support::await;

// Member order matters: the repositories are built from `db`, `trigger` and `clock`, and `clock`
// from `wall`, so those must be declared first and are destroyed last.
class MultiCaseHoldersTest : public ::testing::Test {
protected:
    // A medal being stored when the test ends is written before the database goes.
    ~MultiCaseHoldersTest() override
    {
        // A destructor's body runs before the members are destroyed, so the database and
        // repositories are still usable here.
        db.count(QStringLiteral("SELECT 1"));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<MultiCaseExamCubit> examOf(const MultiCaseInfo &multiCase)
    {
        // Every holder made here works on the fixture's single `exam`, which is how `results()`
        // later finds what was answered.
        return std::make_unique<MultiCaseExamCubit>(
            multiCase,
            MultiCaseExamCubit::Interactors{StartTaskExamInteractor(exam, random), CurrentExamStateInteractor(exam),
                                            AskTaskExamQuestionInteractor(exam, progress)},
            favorites, navigation);
    }

    std::unique_ptr<MultiCaseResultsCubit> results()
    {
        // The medal calculation and the holder itself both read this one exam state.
        const CurrentExamStateInteractor current(exam);
        return std::make_unique<MultiCaseResultsCubit>(CalcMultiCaseMedalInteractor(progress, courses, current),
                                                       current, favorites, theCase.id, navigation);
    }

    // The id of the right or of a wrong answer of the card on screen.
    static int answerOf(const MultiCaseExamCubit &cubit, bool right)
    {
        // Needs a question still to be answered, as `currentQuestion` is dereferenced unchecked.
        // It gives the first match, which is a full answer only for single-choice questions.
        for (const MultiCaseExamAnswer &answer : cubit.state().exam.currentQuestion->answers) {
            if (answer.isCorrect == right)
                return answer.id;
        }
        return 0;
    }

    // Answers every question: the first `successful` rightly, the rest wrongly.
    void solve(MultiCaseExamCubit &cubit, int successful)
    {
        // Ends when the exam has no current question left, so an exam without questions is not
        // entered at all. With 14 questions and `successful` 12, rounds 0 to 11 answer rightly and
        // rounds 12 and 13 wrongly.
        for (int answered = 0; cubit.state().exam.currentQuestion; ++answered) {
            cubit.toggleAnswer(answerOf(cubit, answered < successful));
            await(cubit.answerQuestion(cubit.state().exam.currentQuestion->id));
        }
    }

    template <typename Ready>
    static bool eventually(Ready ready)
    {
        // Runs the event loop until the condition holds and gives up after 10 seconds, returning
        // the condition's last outcome.
        return QTest::qWaitFor(ready, 10'000);
    }

    testing_support::RepositoryDatabase db;
    testing_support::CountingSyncTrigger trigger;
    VirtualTimerSource wall;
    ProgressClock clock{wall};
    MultiCasesUserProgressRepositoryImpl progress{db.database, trigger, clock};
    MultiCasesFavoritesRepositoryImpl favorites{db.database, trigger, clock};
    multi_cases_testing::FakeCurrentCourse courses;
    multi_cases_testing::ReversingRandomSource random;
    multi_cases_testing::RecordingNavigation navigation;
    TaskExamRepository exam;
    // A test that needs another case changes this before calling `examOf`.
    MultiCaseInfo theCase = multi_cases_testing::clinicalCase(14);
};

TEST_F(MultiCaseHoldersTest, OneChoiceOnASingleChoiceQuestionSeveralOnAMultiChoiceOne)
{
    // Gives question 2 two right answers, ids 1 and 2, while question 1 stays single-choice.
    theCase.questions[1] = multi_cases_testing::caseQuestion(2, 2, 2);
    const auto cubit = examOf(theCase);
    EXPECT_EQ(cubit->cardCount(), 1);
    EXPECT_EQ(cubit->shownIndex(), 0);
    EXPECT_EQ(cubit->answeredCount(), 0);
    EXPECT_EQ(cubit->total(), 14);

    cubit->toggleAnswer(1);
    // On a single-choice question the new choice replaces the old one, and toggling the same
    // answer again clears it.
    cubit->toggleAnswer(2);
    EXPECT_EQ(cubit->selection(), QVariantList{2});
    cubit->toggleAnswer(2);
    EXPECT_TRUE(cubit->selection().isEmpty());
    // Nothing chosen answers nothing.
    await(cubit->answerQuestion(1));
    EXPECT_EQ(cubit->answeredCount(), 0);

    cubit->toggleAnswer(3);
    await(cubit->answerQuestion(1));
    EXPECT_EQ(cubit->answeredCount(), 1);
    EXPECT_TRUE(cubit->selection().isEmpty());
    // Answering does not move on by itself, so question 2 has to be brought up before its answers
    // can be toggled.
    cubit->next();
    cubit->toggleAnswer(1);
    cubit->toggleAnswer(2);
    EXPECT_EQ(cubit->selection(), (QVariantList{1, 2}));
}

TEST_F(MultiCaseHoldersTest, TheChosenAnswersAreAnnouncedOnlyWhenTheyChange)
{
    const auto cubit = examOf(theCase);
    QSignalSpy chosen(cubit.get(), &MultiCaseExamCubit::selectionChanged);
    cubit->toggleAnswer(1);
    EXPECT_EQ(chosen.count(), 1);
    cubit->toggleFavorite();
    // Waiting for the star makes sure the state really changed before the signal is counted again.
    ASSERT_TRUE(eventually([&] { return cubit->isFavorite(); }));
    EXPECT_EQ(chosen.count(), 1) << "the star keeps the chosen answers";
}

// The card just answered stays on screen; "Далее" walks card by card and opens the results only from
// the last card of a completed exam.
TEST_F(MultiCaseHoldersTest, CardsAreWalkedOneByOneAndTheResultsOpenAfterTheLast)
{
    theCase.questions.resize(2);
    const auto cubit = examOf(theCase);
    cubit->toggleAnswer(1);
    cubit->answer(1);
    // A second press meant for the same question.
    cubit->answer(1);
    // `answer` is not awaited, so the count is polled. It must stop at 1 although the question was
    // answered twice.
    ASSERT_TRUE(eventually([&] { return cubit->answeredCount() == 1; }));
    EXPECT_EQ(cubit->cardCount(), 2);
    EXPECT_EQ(cubit->shownIndex(), 0);
    EXPECT_TRUE(cubit->asksBeforeLeaving());

    cubit->next();
    EXPECT_EQ(cubit->shownIndex(), 1);
    // Card 2 is unanswered, so there is nowhere to go on to. Going back from the first card
    // likewise stays put and does not leave the exam.
    cubit->next();
    EXPECT_EQ(cubit->shownIndex(), 1);
    cubit->back();
    EXPECT_EQ(cubit->shownIndex(), 0);
    cubit->back();
    EXPECT_EQ(cubit->shownIndex(), 0);
    EXPECT_TRUE(navigation.went.isEmpty());

    cubit->next();
    cubit->toggleAnswer(1);
    await(cubit->answerQuestion(2));
    EXPECT_EQ(cubit->shownIndex(), 1);
    // A completed exam no longer asks before leaving, unlike the half-finished one above.
    EXPECT_FALSE(cubit->asksBeforeLeaving());
    cubit->back();
    cubit->next();
    EXPECT_TRUE(navigation.went.isEmpty());
    cubit->next();
    EXPECT_EQ(navigation.went, QStringList{"results case-7"});
}

TEST_F(MultiCaseHoldersTest, LeavingAnExamWithAnswersAsksFirst)
{
    const auto cubit = examOf(theCase);
    cubit->toggleAnswer(1);
    await(cubit->answerQuestion(1));
    await(cubit->confirmAndLeave());
    // `leaves` is false at first, so the question is asked and nothing follows. The second try
    // adds "asked" and then "back".
    EXPECT_EQ(navigation.went, QStringList{"asked"});
    navigation.leaves = true;
    await(cubit->confirmAndLeave());
    EXPECT_EQ(navigation.went, (QStringList{"asked", "asked", "back"}));
}

TEST_F(MultiCaseHoldersTest, ReopeningTheExamStartsAgainFromTheFirstQuestion)
{
    auto cubit = examOf(theCase);
    cubit->toggleAnswer(1);
    await(cubit->answerQuestion(1));
    // The first holder goes away, but its answer was given through the shared `exam`, so the zero
    // below shows that a new holder starts the exam afresh.
    cubit.reset();
    cubit = examOf(theCase);
    EXPECT_EQ(cubit->answeredCount(), 0);
    EXPECT_EQ(cubit->cardCount(), 1);
}

struct ResultsCase {
    const char *name;
    int questions;
    int successful;
    QString score;
    // Follows the number of right answers, not their share: 10 of 20 expects 0, while 9 of 14, a
    // higher share, expects 1.
    int chartColor;
    QString medal;
    bool asksForFavorite;
};

// The base already derives from `::testing::Test`, so only the parameter interface is added, not
// `TestWithParam`.
class MultiCaseResultsTest : public MultiCaseHoldersTest, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(MultiCaseResultsTest, ShowTheScoreTheMedalAndTheBandsMessage)
{
    theCase = multi_cases_testing::clinicalCase(GetParam().questions);
    // This local hides the fixture's `exam` repository, but `results()` still reads the member.
    const auto exam = examOf(theCase);
    solve(*exam, GetParam().successful);
    const auto cubit = results();
    ASSERT_TRUE(eventually([&] { return cubit->kind() == "data"; }));
    EXPECT_EQ(QStringLiteral("%1/%2").arg(cubit->successCount()).arg(cubit->answeredCount()), GetParam().score);
    EXPECT_EQ(cubit->chartColor(), GetParam().chartColor);
    EXPECT_EQ(cubit->medalName(), GetParam().medal);
    EXPECT_EQ(cubit->asksForFavorite(), GetParam().asksForFavorite);
    // The expected text comes from the application's own function, so this checks that the right
    // count is passed to it, not the wording.
    EXPECT_EQ(cubit->motivationText(), resultMotivationTextOf(GetParam().successful));
    EXPECT_DOUBLE_EQ(cubit->fraction(),
                     GetParam().questions ? double(GetParam().successful) / GetParam().questions : 0.0);
}

INSTANTIATE_TEST_SUITE_P(Scores, MultiCaseResultsTest,
                         ::testing::Values(ResultsCase{"gold", 14, 12, "12/14", 0, "Золото", false},
                                           ResultsCase{"half_of_twenty_is_green", 20, 10, "10/20", 0, "Серебро", false},
                                           ResultsCase{"bronze", 14, 9, "9/14", 1, "Бронза", false},
                                           ResultsCase{"nothing", 14, 7, "7/14", 2, "", true},
                                           ResultsCase{"no_questions", 0, 0, "0/0", 2, "", true}),
                         testing_support::byName);

TEST_F(MultiCaseHoldersTest, TheLowestBandsStarFollowsTheStoredFavourites)
{
    // The exam holder is a temporary and is gone after this statement; the results come from the
    // repository alone.
    solve(*examOf(theCase), 3);
    const auto cubit = results();
    ASSERT_TRUE(eventually([&] { return cubit->kind() == "data"; }));
    EXPECT_FALSE(cubit->isFavorite());
    cubit->addToFavorites();
    EXPECT_TRUE(eventually([&] { return cubit->isFavorite(); }));
    cubit->removeFromFavorites();
    EXPECT_TRUE(eventually([&] { return !cubit->isFavorite(); }));

    cubit->showAnswers();
    cubit->closeExam();
    EXPECT_EQ(navigation.went, (QStringList{"answers", "close exam"}));
}

TEST_F(MultiCaseHoldersTest, ResultsWaitForAnExamAndStayEmptyWithoutACourse)
{
    // Made before any exam is solved, to show that the same holder moves from "empty" to "data"
    // when one completes.
    const auto waiting = results();
    QCoreApplication::processEvents();
    EXPECT_EQ(waiting->kind(), "empty");
    solve(*examOf(theCase), 12);
    EXPECT_TRUE(eventually([&] { return waiting->kind() == "data"; }));

    courses.current.add(std::nullopt);
    const auto withoutCourse = results();
    // Nothing is expected to happen, so there is no condition to wait for, only a fixed time. The
    // solved exam is still there, which leaves the absent course as the reason for "empty".
    QTest::qWait(50);
    EXPECT_EQ(withoutCourse->kind(), "empty");
}

TEST_F(MultiCaseHoldersTest, TheModeChoiceShowsTheBestResultOnceRead)
{
    MultiCaseSelectModeCubit before(theCase, GetMultiCaseBestExamResultInteractor(progress), navigation);
    EXPECT_EQ(before.bestResultText(), QStringLiteral("Лучший результат: нет"));
    await(before.load());
    EXPECT_EQ(before.bestResultText(), QStringLiteral("Лучший результат: нет"));

    await(progress.saveBestExamResult(theCase.id, {9, 14}));
    MultiCaseSelectModeCubit after(theCase, GetMultiCaseBestExamResultInteractor(progress), navigation);
    // `load` is not called here, so the holder must read the stored 9 of 14 by itself.
    EXPECT_TRUE(eventually([&] { return after.bestResultText() == QStringLiteral("Лучший результат: 9/14"); }));
    after.openLearn();
    after.openExam();
    EXPECT_EQ(navigation.went, (QStringList{"learn case-7", "exam case-7"}));

    MultiCaseInfo empty = theCase;
    empty.questions.clear();
    MultiCaseSelectModeCubit nothingToSolve(empty, GetMultiCaseBestExamResultInteractor(progress), navigation);
    EXPECT_FALSE(nothingToSolve.canSolve());
    nothingToSolve.openExam();
    // Still the two entries from above: opening an exam without questions navigates nowhere.
    EXPECT_EQ(navigation.went.size(), 2);
}

} // namespace

/*
 * Starts quizzes on a fixture of numbered questions and checks which questions come up, in what
 * order, with which clock, and which dialogs or tooltips are shown. A test first fills the
 * fixture's stores and the router's prepared answers, then calls start, then reads running() for a
 * quiz under way or current() for any state. The expected lists are exact ids, so they hold only
 * while the fixture's shuffling gives the same order on every run. A start that gives up is
 * recognised by QuizStateStarting and, where checked, by the absence of a saved file.
 */
#include "quiz_engine_fixture.h"

#include <gtest/gtest.h>

using namespace quiz_testing;
using namespace std::chrono_literals;

namespace {

// Keeps the order of the state's questions, so comparing the result checks the order as well as
// the choice.
QList<int> ids(const QuizStateInProgress &state)
{
    QList<int> result;
    for (const ExamQuestion &question : state.examQuestions)
        result.append(question.question.id().id);
    return result;
}

QList<int> range(int from, int to) // inclusive, either direction
{
    QList<int> result;
    // The direction is decided from the two ends on each pass: range(3, 1) gives 3, 2, 1, and
    // equal ends give a single id.
    for (int id = from; from <= to ? id <= to : id >= to; from <= to ? ++id : --id)
        result.append(id);
    return result;
}

// A set carries no order, so whatever order a test then expects comes from the quiz and not from
// the numbers listed here.
QSet<QuestionId> idSet(const QuizEngineFixture &f, const QList<int> &numbers)
{
    QSet<QuestionId> result;
    for (int id : numbers)
        result.insert(f.qid(id));
    return result;
}

class StartQuizTest : public ::testing::Test {
protected:
    // Must stay above block, whose initialiser reads f.course: members are built in the order they
    // are declared.
    QuizEngineFixture f{100};
    const QuestionsPackId block{1, f.course, false};
};

// With 100 questions, both exam types take 80 of them, ids 100 down to 21, while the non-stop,
// marathon and sprint types take the whole course. Correction work takes just the ids it was
// given.
TEST_F(StartQuizTest, CourseWideTypesChooseTheirQuestionsAndStartTheirClocks)
{
    struct Case {
        const char *name;
        QuizType type;
        QList<int> questions;
        // Seconds on the countdown; nullopt means the state must hold QuizTimerNoTimer.
        std::optional<int> countdown;
        // Whether quizDuration grows while the quiz runs.
        bool measured;
    };
    // The router's answer for the sprint row. Without a time the sprint is given up, as the
    // dismissed case further down shows.
    f.router->sprintTime = 300s;
    const QList<Case> cases{
        {"exam", QuizTypeExam{}, range(100, 21), 3600, false},
        {"mock exam", QuizTypeVelmoraExam{}, range(100, 21), 3600, false},
        {"non-stop", QuizTypeNonStop{}, range(100, 1), std::nullopt, true},
        {"marathon", QuizTypeMarathon{}, range(100, 1), 30, true},
        {"sprint", QuizTypeSprint{}, range(100, 1), 300, true},
        {"correction work", QuizTypeCorrectionWork(idSet(f, {3, 5}), false), {5, 3}, std::nullopt, false},
    };
    // All rows share one fixture, so each start also replaces the quiz left running by the row
    // before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        f.start(c.type);
        const QuizStateInProgress state = f.running();
        EXPECT_EQ(ids(state), c.questions);
        EXPECT_EQ(state.currentQuestionId, f.qid(c.questions.first()));
        EXPECT_EQ(state.examQuestions.first().question.answers().first().id(), 3) << "answers are shuffled";
        EXPECT_EQ(state.quizType, c.type);
        if (c.countdown)
            EXPECT_EQ(state.quizTimer, QuizTimer(QuizTimerHasTimer{*c.countdown}));
        else
            EXPECT_EQ(state.quizTimer, QuizTimer(QuizTimerNoTimer{}));
        // Two seconds are fewer than the shortest countdown, 30, so every quiz is still running
        // when its duration is read.
        f.advance(2s);
        EXPECT_EQ(f.running().quizDuration, QuizDuration(c.measured ? 2s : 0s));
        EXPECT_TRUE(f.savedFileExists());
    }
    // The list covers all six starts together: it fails if another type shows a tooltip or if one
    // of these two is shown twice.
    EXPECT_EQ(f.tooltips->shown,
              (QList<TavrimoTooltip>{TavrimoTooltip::regularExamQuiz, TavrimoTooltip::marathonQuiz}));
}

// Rare takes 50 questions: the 40 without a frequency, then ten of those asked once. The streak
// exam takes 30, which the never asked ones cover alone.
TEST_F(StartQuizTest, RareQuestionsAreTheNeverAskedThenTheLeastAsked)
{
    QHash<QuestionId, int> frequencies;
    // Ids 1 to 40 get no entry and so count as never asked; 41 to 60 were asked once and 61 to 100
    // twice.
    for (int id = 41; id <= 100; ++id)
        frequencies.insert(f.qid(id), id <= 60 ? 1 : 2);
    f.frequencies.frequencies.add(frequencies);

    f.start(QuizTypeRare{});
    EXPECT_EQ(ids(f.running()), range(51, 60) + range(1, 40));
    f.start(QuizTypeStreakExam{});
    EXPECT_EQ(ids(f.running()), range(11, 40));
    // Checked after both starts, so it also shows that the streak exam adds no tooltip.
    EXPECT_EQ(f.tooltips->shown, QList<TavrimoTooltip>{TavrimoTooltip::rareQuestions});
}

TEST_F(StartQuizTest, MistakesQuizTakesTheChosenCountOfMistakes)
{
    f.mistakes.mistakeIds.add(idSet(f, {5, 7, 9, 11, 13}));
    // More than the five mistakes there are: the count is an upper limit, and the quiz opens with
    // all five.
    f.router->mistakesCount = 10;
    f.start(QuizTypeMistakes{});
    EXPECT_EQ(ids(f.running()), (QList<int>{13, 11, 9, 7, 5}));

    f.router->mistakesCount = 2;
    f.start(QuizTypeMistakes{});
    EXPECT_EQ(ids(f.running()), (QList<int>{13, 11}));
}

TEST_F(StartQuizTest, FavouritesPutTheNotLearnedOnesFirst)
{
    // Ids 1 to 4 are favourites not yet learned; 11 to 30 are favourites and learned.
    f.favorites.favoriteIds.add(idSet(f, range(1, 4) + range(11, 30)));
    f.favorites.learnedIds.add(idSet(f, range(11, 30)));

    // Four not learned ones come first and six learned ones, 30 down to 25, fill up the ten.
    f.start(QuizTypeFavorites{10, false});
    EXPECT_EQ(ids(f.running()), (QList<int>{4, 3, 2, 1, 30, 29, 28, 27, 26, 25}));
    // With the flag set the learned ones are left out, so the quiz has four questions although ten
    // were asked for.
    f.start(QuizTypeFavorites{10, true});
    EXPECT_EQ(ids(f.running()), (QList<int>{4, 3, 2, 1}));

    // Used when the type carries no count of its own: the router is then asked, and three
    // questions are taken.
    f.router->favoritesCount = 3;
    f.start(QuizTypeFavorites{std::nullopt, false});
    EXPECT_EQ(ids(f.running()), (QList<int>{4, 3, 2}));
    EXPECT_TRUE(f.router->calls.contains(QStringLiteral("choiceFavoritesCount")));
}

TEST_F(StartQuizTest, PackTypesKeepPackOrder)
{
    // The pack holds ids 1 to 10, since the question at index n has id n + 1.
    f.questions.addPack(block, f.courseQuestions.mid(0, 10));
    // Id 50 is a mistake outside the pack and must not turn up in the pack's quizzes.
    f.mistakes.mistakeIds.add(idSet(f, {2, 8, 50}));
    f.favorites.favoriteIds.add(idSet(f, {5, 8}));
    f.router->shortExamCount = 3;

    f.start(QuizTypeTraining{block});
    EXPECT_EQ(ids(f.running()), range(1, 10));
    EXPECT_EQ(f.tooltips->shown, QList<TavrimoTooltip>{TavrimoTooltip::trainingQuiz});
    // The short exam differs from the other types here: it draws three questions from the shuffled
    // end, 10, 9, 8.
    f.start(QuizTypeShortExam{block});
    EXPECT_EQ(ids(f.running()), (QList<int>{10, 9, 8}));
    f.start(QuizTypeMistakesInPack{block});
    EXPECT_EQ(ids(f.running()), (QList<int>{2, 8}));
    f.start(QuizTypeFavoritesInPack{block});
    EXPECT_EQ(ids(f.running()), (QList<int>{5, 8}));
    // Id 8 is both a mistake and a favourite, yet appears once.
    f.start(QuizTypeFavoritesAndMistakesInPack{block});
    EXPECT_EQ(ids(f.running()), (QList<int>{2, 5, 8}));
}

TEST_F(StartQuizTest, AnExamOverCompletedPacksNeedsEightyQuestions)
{
    // Shares number 1 with the block; the last argument alone tells the two packs apart.
    const QuestionsPackId theme{1, f.course, true};
    f.questions.addPack(block, f.courseQuestions.mid(0, 50));
    f.questions.addPack(theme, f.courseQuestions.mid(20, 59)); // ids 21-79: 79 distinct with the block
    f.packsProgress.completed.add({block, theme});
    // The first flag takes in the blocks, the second the themes.
    f.router->examParams = ExamForPassedQuestionPacksParams{true, true};

    f.start(QuizTypeExamForPassedQuestionPacks{});
    EXPECT_TRUE(std::holds_alternative<QuizStateStarting>(f.current()));
    EXPECT_EQ(f.router->calls.last(), QStringLiteral("showInsufficientQuestionsDialog"));

    // The theme now holds ids 21 to 80. Together with the block's 1 to 50 that is 110 entries but
    // 80 distinct questions, just enough.
    f.questions.addPack(theme, f.courseQuestions.mid(20, 60));
    f.start(QuizTypeExamForPassedQuestionPacks{});
    EXPECT_EQ(ids(f.running()), range(80, 1));
    EXPECT_EQ(f.running().quizTimer, QuizTimer(QuizTimerHasTimer{3600}));

    // The theme's 60 questions fall short without the block.
    f.router->examParams = ExamForPassedQuestionPacksParams{false, true}; // the theme alone
    f.start(QuizTypeExamForPassedQuestionPacks{});
    EXPECT_EQ(f.router->calls.last(), QStringLiteral("showInsufficientQuestionsDialog"));
}

TEST_F(StartQuizTest, GiveUpsShowTheirDialogAndNeverOpenAnEmptyQuiz)
{
    struct Case {
        const char *name;
        QuizType type;
        std::function<void(QuizEngineFixture &)> prepare;
        // The complete list of router calls in order; an empty one means the start gives up
        // without asking or showing anything.
        QStringList calls;
    };
    const QuestionsPackId pack{1, f.course, false};
    const QList<Case> cases{
        {"no mistakes", QuizTypeMistakes{}, [](QuizEngineFixture &) {}, {"showEmptyMistakesDialog"}},
        {"no mistakes in the pack",
         QuizTypeMistakesInPack{pack},
         [&](QuizEngineFixture &fx) { fx.questions.addPack(pack, fx.courseQuestions.mid(0, 5)); },
         {"showEmptyMistakesDialog"}},
        {"mistakes no longer in the course",
         QuizTypeMistakes{},
         [](QuizEngineFixture &fx) {
             // Id 500 lies outside the 100 questions. The mistake still counts when the number is
             // asked for, and the selection turns out empty afterwards.
             fx.mistakes.mistakeIds.add({QuestionId{500, fx.course}});
             fx.router->mistakesCount = 5;
         },
         {"choiceMistakesCount", "showEmptyMistakesDialog"}},
        {"no favourites in the pack",
         QuizTypeFavoritesInPack{pack},
         [&](QuizEngineFixture &fx) { fx.questions.addPack(pack, fx.courseQuestions.mid(0, 5)); },
         {}},
        {"no completed packs",
         QuizTypeExamForPassedQuestionPacks{},
         [](QuizEngineFixture &) {},
         {"showEmptyCompletedPacksDialog"}},
        {"neither blocks nor themes",
         QuizTypeExamForPassedQuestionPacks{},
         [](QuizEngineFixture &fx) {
             fx.packsProgress.completed.add({QuestionsPackId{1, fx.course, false}});
             // A completed pack exists, so the choice is offered, but neither kind is picked and
             // no dialog follows.
             fx.router->examParams = ExamForPassedQuestionPacksParams{false, false};
         },
         {"selectExamForPassedQuestionPacksParams"}},
        {"sprint time dismissed", QuizTypeSprint{}, [](QuizEngineFixture &) {}, {"choiceSprintTime"}},
        {"pack that cannot be loaded",
         QuizTypeTraining{QuestionsPackId{9, f.course, false}},
         [](QuizEngineFixture &) {},
         {}},
        {"empty course", QuizTypeNonStop{}, [](QuizEngineFixture &fx) { fx.questions.setCourse(fx.course, {}); }, {}},
        {"favourites without favourites", QuizTypeFavorites{5, false}, [](QuizEngineFixture &) {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps the recorded calls and stores of one case out of the
        // next.
        QuizEngineFixture fx(100);
        c.prepare(fx);
        fx.start(c.type);
        EXPECT_EQ(fx.router->calls, c.calls);
        EXPECT_TRUE(std::holds_alternative<QuizStateStarting>(fx.current()));
        EXPECT_FALSE(fx.savedFileExists());
    }
}

TEST_F(StartQuizTest, StartingDropsTheRunningQuizAndNeedsACourse)
{
    f.start(QuizTypeMarathon{});
    // Takes the current course away while the marathon runs, so the next start has nothing to open
    // but must still clear up the old quiz.
    f.courseUserData.current.add(std::nullopt);
    f.start(QuizTypeNonStop{});
    EXPECT_TRUE(std::holds_alternative<QuizStateStarting>(f.current()));
    EXPECT_FALSE(f.savedFileExists());
    // The marathon's countdown must not go on ticking after its quiz is gone.
    EXPECT_EQ(f.timers.pendingTimers(), 0u);
}

} // namespace

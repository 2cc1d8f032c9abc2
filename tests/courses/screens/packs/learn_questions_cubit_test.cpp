/*
 * Checks the page of one question pack: its cards, filters, buttons, hints and quiz starts. Marks
 * live in the fake repositories of progress; those set before open() are there when the cubit
 * loads, and those added later reach it through the values it watches. A test acts on the cubit or
 * on a repository and then reads the state again, or looks at what the navigation recorded.
 */
#include "courses/screens/packs/learn_questions_cubit.h"
#include "question_screens_fakes.h"
#include "support/await.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace packs_testing {
namespace {

const QuestionsPackId kBlock{1, kCourse, false};

class LearnQuestionsCubitTest : public ::testing::Test {
protected:
    LearnQuestionsCubitTest()
    {
        // The course has ten questions and the pack only the first five, so an id such as 9 is
        // valid in the course but outside the pack.
        questions.setCourse(kCourse, makeQuestions(kCourse, 10));
        questions.addPack(kBlock, makeQuestions(kCourse, 5));
    }

    // Waits for load(), so the returned cubit is ready, unless the pack is one the repository
    // lacks. The cubit uses the fixture's fakes and must not outlive them.
    std::unique_ptr<LearnQuestionsCubit> open(QuestionsPackId pack = kBlock)
    {
        auto cubit = std::make_unique<LearnQuestionsCubit>(
            LearnQuestionsInput{kCourse, pack},
            LearnQuestionsCubit::Services{questions, progress.favorites, progress.mistakes, progress.packs,
                                          progress.changeFavorite, navigation});
        testing_support::await(cubit->load());
        return cubit;
    }

    // Throws std::bad_variant_access if the page is still loading. The reference points into the
    // cubit's state, so fetch it again after each change.
    static const LearnQuestionsReady &ready(const LearnQuestionsCubit &cubit)
    {
        return std::get<LearnQuestionsReady>(cubit.state());
    }

    FakeQuestionsRepository questions;
    Progress progress;
    RecordingNavigation navigation;
};

TEST_F(LearnQuestionsCubitTest, APackWithoutMarksShowsEveryQuestionNoSwitchesAndTrainingWithTheShortExam)
{
    const auto cubit = open();
    const LearnQuestionsReady &state = ready(*cubit);
    EXPECT_EQ(state.packName, "Блок: 1 - 100");
    EXPECT_EQ(state.questionsCount, 5);
    EXPECT_EQ(state.bestShortExamResult, 0);
    EXPECT_EQ(state.favoritesQuestions, 0);
    EXPECT_EQ(state.mistakesQuestions, 0);
    // No value means the switch is not offered at all, because the pack has no such marks; false
    // would mean a switch that is there but off.
    EXPECT_FALSE(state.showOnlyFavorites.has_value());
    EXPECT_FALSE(state.showOnlyMistakes.has_value());
    EXPECT_EQ(state.bottomBarButtonsState, LearnQuestionsButtonsState::startShortExamOrTrainingQuiz);
    EXPECT_EQ(idsOf(state.cells), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(cubit->cells()->rowCount(), 5);
    EXPECT_EQ(navigation.hints, QList<LearnQuestionsHint>{LearnQuestionsHint::learnQuestions});
}

struct FilterCase {
    const char *name;
    bool onlyFavorites;
    bool onlyMistakes;
    QList<int> shown;
    LearnQuestionsButtonsState buttons;
    QString buttonsName;
};

// Joins the fixture with the case parameter, so every case starts with fresh repositories.
class LearnQuestionsFilterTest : public LearnQuestionsCubitTest, public ::testing::WithParamInterface<FilterCase> {};

// Favourites 1, 2 (2 is also a mistake) and 9 (not in the pack); mistakes 2 and 4.
TEST_P(LearnQuestionsFilterTest, TheSwitchesChooseTheCardsAndTheButtons)
{
    // Question 9 is a favourite outside the pack, so the count below is 2 and not 3.
    progress.favorites.favoriteIds.add(ids({1, 2, 9}));
    progress.mistakes.mistakeIds.add(ids({2, 4}));
    const auto cubit = open();
    if (GetParam().onlyFavorites)
        cubit->toggleShowOnlyFavorites();
    if (GetParam().onlyMistakes)
        cubit->toggleShowOnlyMistakes();

    const LearnQuestionsReady &state = ready(*cubit);
    EXPECT_EQ(state.favoritesQuestions, 2);
    EXPECT_EQ(state.mistakesQuestions, 2);
    // Both kinds of marks exist in each case, so a switch that was not touched holds false rather
    // than no value.
    EXPECT_EQ(state.showOnlyFavorites, std::optional<bool>(GetParam().onlyFavorites));
    EXPECT_EQ(state.showOnlyMistakes, std::optional<bool>(GetParam().onlyMistakes));
    EXPECT_EQ(idsOf(state.cells), GetParam().shown);
    EXPECT_EQ(state.bottomBarButtonsState, GetParam().buttons);
    EXPECT_EQ(cubit->buttons(), GetParam().buttonsName);
    // Question 2 is both a favourite and a mistake, so it is among the cards in all four cases and
    // the search result can be used without a check.
    const QuestionWidgetState &second = *std::find_if(state.cells->begin(), state.cells->end(),
                                                      [](const auto &cell) { return cell.question.id().id == 2; });
    EXPECT_TRUE(second.isFavorite);
    EXPECT_TRUE(second.hasMistake);
}

// With both switches on the cards are the union: favourites 1 and 2 with mistakes 2 and 4 give 1,
// 2, 4, not just the shared 2.
INSTANTIATE_TEST_SUITE_P(
    Matrix, LearnQuestionsFilterTest,
    ::testing::Values(
        FilterCase{"none",
                   false,
                   false,
                   {1, 2, 3, 4, 5},
                   LearnQuestionsButtonsState::startShortExamOrTrainingQuiz,
                   "training"},
        FilterCase{"favorites", true, false, {1, 2}, LearnQuestionsButtonsState::startFavoriteQuiz, "favorites"},
        FilterCase{"mistakes", false, true, {2, 4}, LearnQuestionsButtonsState::startMistakesQuiz, "mistakes"},
        FilterCase{"both",
                   true,
                   true,
                   {1, 2, 4},
                   LearnQuestionsButtonsState::startFavoriteAndMistakesQuiz,
                   "favoritesAndMistakes"}),
    testing_support::byName);

TEST_F(LearnQuestionsCubitTest, RemovingTheLastFavouriteTurnsItsSwitchOffAndShowsTheWholePackAgain)
{
    progress.favorites.favoriteIds.add(ids({3}));
    const auto cubit = open();
    cubit->toggleShowOnlyFavorites();
    ASSERT_EQ(idsOf(ready(*cubit).cells), QList<int>{3});

    // The index counts the cards now shown. The filter leaves only question 3, so 0 means question
    // 3 here, while in the whole pack it would be question 1.
    cubit->onFavoriteTap(0);

    const LearnQuestionsReady &state = ready(*cubit);
    EXPECT_TRUE(progress.favorites.favoriteIds.value()->isEmpty());
    EXPECT_FALSE(state.showOnlyFavorites.has_value());
    EXPECT_EQ(state.bottomBarButtonsState, LearnQuestionsButtonsState::startShortExamOrTrainingQuiz);
    EXPECT_EQ(idsOf(state.cells), (QList<int>{1, 2, 3, 4, 5}));
    // Marked again later, the filter starts off.
    progress.favorites.favoriteIds.add(ids({3}));
    EXPECT_EQ(ready(*cubit).showOnlyFavorites, std::optional<bool>(false));
}

TEST_F(LearnQuestionsCubitTest, AMistakePutRightWhileFilteredTurnsTheMistakesSwitchOff)
{
    progress.favorites.favoriteIds.add(ids({1}));
    progress.mistakes.mistakeIds.add(ids({4}));
    const auto cubit = open();
    cubit->toggleShowOnlyFavorites();
    cubit->toggleShowOnlyMistakes();
    // Publishes an empty set, as if the last mistake was put right elsewhere. Only the mistakes
    // filter falls away; the favourites filter stays on and leaves question 1.
    progress.mistakes.mistakeIds.add({});
    const LearnQuestionsReady &state = ready(*cubit);
    EXPECT_EQ(state.showOnlyFavorites, std::optional<bool>(true));
    EXPECT_FALSE(state.showOnlyMistakes.has_value());
    EXPECT_EQ(state.bottomBarButtonsState, LearnQuestionsButtonsState::startFavoriteQuiz);
    EXPECT_EQ(idsOf(state.cells), QList<int>{1});
}

TEST_F(LearnQuestionsCubitTest, TheStarAsksForTheOppositeMarkAndTheCardFollowsTheWatchedFavourites)
{
    const auto cubit = open();
    // Index 1 is the second card, question 2. The first tap adds the mark and the same tap again
    // removes it.
    cubit->onFavoriteTap(1);
    EXPECT_EQ(*progress.favorites.favoriteIds.value(), ids({2}));
    EXPECT_TRUE(ready(*cubit).cells->at(1).isFavorite);
    EXPECT_EQ(ready(*cubit).favoritesQuestions, 1);
    cubit->onFavoriteTap(1);
    EXPECT_TRUE(progress.favorites.favoriteIds.value()->isEmpty());
    cubit->onFavoriteTap(99); // outside the list
    EXPECT_TRUE(progress.favorites.favoriteIds.value()->isEmpty());
}

TEST_F(LearnQuestionsCubitTest, EachButtonStartsItsQuizOverThePackAndTheSearchOpensInsideIt)
{
    // The pack has no marks here, yet all five quizzes start: the methods pass the request on and
    // do not check whether there is anything to ask.
    const auto cubit = open();
    cubit->openTrainingQuiz();
    cubit->openShortExam();
    cubit->openFavoritesQuiz();
    cubit->openMistakesQuiz();
    cubit->openFavoritesAndMistakesQuiz();
    EXPECT_EQ(navigation.quizzes,
              (QList<QuizType>{QuizTypeTraining{kBlock}, QuizTypeShortExam{kBlock}, QuizTypeFavoritesInPack{kBlock},
                               QuizTypeMistakesInPack{kBlock}, QuizTypeFavoritesAndMistakesInPack{kBlock}}));
    cubit->openSearch();
    EXPECT_EQ(navigation.searches, QList<QuestionsPackId>{kBlock});
}

TEST_F(LearnQuestionsCubitTest, TheBestShortExamResultFollowsTheStoredOne)
{
    // Stored before the page opens, so the 40 comes with the load, while the 85 saved later has to
    // arrive through the watched value.
    progress.packs.bestResults.insert(kBlock, 40);
    const auto cubit = open();
    EXPECT_EQ(ready(*cubit).bestShortExamResult, 40);
    testing_support::await(progress.packs.savePackBestResult(kBlock, 85));
    EXPECT_EQ(ready(*cubit).bestShortExamResult, 85);
}

TEST_F(LearnQuestionsCubitTest, AFilterHintFollowsThePageHintWhileThatFilterIsOn)
{
    progress.favorites.favoriteIds.add(ids({1}));
    progress.mistakes.mistakeIds.add(ids({2}));
    const auto cubit = open();
    // Opening the page already showed its own hint, so the list is cleared to leave only what the
    // switch brings.
    navigation.hints.clear();
    cubit->toggleShowOnlyMistakes();
    EXPECT_EQ(
        navigation.hints,
        (QList<LearnQuestionsHint>{LearnQuestionsHint::learnQuestions, LearnQuestionsHint::learnQuestionsMistakes}));
    navigation.hints.clear();
    // The mistakes filter is still on, but only the hint of the filter just switched on follows
    // the page hint.
    cubit->toggleShowOnlyFavorites();
    EXPECT_EQ(
        navigation.hints,
        (QList<LearnQuestionsHint>{LearnQuestionsHint::learnQuestions, LearnQuestionsHint::learnQuestionsFavorites}));
}

TEST_F(LearnQuestionsCubitTest, APackTheLoadedCourseLacksStaysLoading)
{
    // No such pack was added to the repository. The load still finishes, so open() returns, but
    // the state does not become ready.
    const auto cubit = open(QuestionsPackId{7, kCourse, true});
    EXPECT_TRUE(std::holds_alternative<LearnQuestionsLoading>(cubit->state()));
    EXPECT_EQ(toString(cubit->state()), "LearnQuestionsPageState.loading()");
}

TEST_F(LearnQuestionsCubitTest, AClosedPageFollowsNothingMore)
{
    const auto cubit = open();
    cubit->close();
    progress.favorites.favoriteIds.add(ids({1}));
    EXPECT_EQ(ready(*cubit).favoritesQuestions, 0);
    // A closed cubit ignores both the new favourite and the toggle, so the state stays as it was
    // when the page was closed.
    cubit->toggleShowOnlyFavorites();
    EXPECT_EQ(ready(*cubit).showOnlyFavorites, std::nullopt);
}

TEST_F(LearnQuestionsCubitTest, TheTextFormNamesEveryFieldInOrder)
{
    // Puts a single question in place of the five under the same pack id, which keeps the expected
    // text short. With one mistake and no favourites, the text shows both forms of a switch: null
    // when it is not offered and false when it is off.
    questions.addPack(kBlock, makeQuestions(kCourse, 1));
    progress.mistakes.mistakeIds.add(ids({1}));
    const auto cubit = open();
    EXPECT_EQ(toString(cubit->state()),
              "LearnQuestionsPageState.ready(packName: Блок: 1 - 100, questionsCount: 1, bestShortExamResult: 0, "
              "favoritesQuestions: 0, mistakesQuestions: 1, showOnlyFavorites: null, showOnlyMistakes: false, "
              "bottomBarButtonsState: BottomBarButtonsState.startShortExamOrTrainingQuiz, cells: ["
                  + ready(*cubit).cells->at(0).question.toString() + "])");
}

} // namespace
} // namespace packs_testing

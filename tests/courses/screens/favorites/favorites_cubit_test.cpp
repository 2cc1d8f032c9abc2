/*
 * Checks the plain favourites list and its large variant with the quiz sidebar, both fed by the
 * same fakes. A cubit waits for the question cache to report a load, then turns the published
 * favourite, learned and mistake ids into cards and counts, and does so again after later changes.
 * Tests publish new sets through the subjects in `progress` and read the cubit's state directly
 * afterwards. Where the order of answers matters, the question reads are held and released by
 * hand.
 */
#include "courses/screens/favorites/favorites_count.h"
#include "courses/screens/favorites/favorites_cubit.h"
#include "courses/screens/packs/question_screens_fakes.h"
#include "support/await.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace packs_testing {
namespace {

class FavoritesCubitTest : public ::testing::Test {
protected:
    // Forty questions give a card to each of the thirty favourites in the largest case and leave
    // id 50 free for a favourite without a question.
    FavoritesCubitTest() { questions.setCourse(kCourse, makeQuestions(kCourse, 40)); }

    // The cubits share the fixture's fakes, so a set published after construction reaches a cubit
    // that is already open.
    FavoritesServices services()
    {
        return {{questions, progress.favorites, progress.mistakes},
                progress.changeFavorite,
                navigation,
                cacheLoaded.stream()};
    }

    // Favourites 1 … count, the first `learned` of them learned.
    void setFavorites(int count, int learned = 0)
    {
        // Both sets are published whole and replace the earlier ones; they are not added to them.
        // Ids above `count` are never learned, even if `learned` is larger.
        QSet<QuestionId> favorites;
        QSet<QuestionId> learnedIds;
        for (int id = 1; id <= count; ++id) {
            favorites.insert(questionId(id));
            if (id <= learned)
                learnedIds.insert(questionId(id));
        }
        // Two events, learned ids first. An open cubit starts a new list for each, and the test
        // that holds the reads counts on that.
        progress.favorites.learnedIds.add(learnedIds);
        progress.favorites.favoriteIds.add(favorites);
    }

    // In any other state std::get throws std::bad_variant_access, so a cubit that is not ready
    // fails the test here.
    static const FavoritesLargeReady &ready(const FavoritesLargeCubit &cubit)
    {
        return std::get<FavoritesLargeReady>(cubit.state());
    }

    FakeQuestionsRepository questions;
    Progress progress;
    RecordingNavigation navigation;
    // Replays the last finished cache load, as the question cache's event stream does.
    ValueSubject<std::monostate> cacheLoaded;
};

TEST_F(FavoritesCubitTest, NothingLoadsBeforeTheQuestionCacheHasLoaded)
{
    // The favourites are known before the cubit exists, so the loading state below can be due only
    // to the missing cache event.
    setFavorites(3);
    FavoritesCubit cubit(kCourse, services());
    EXPECT_TRUE(std::holds_alternative<FavoritesLoading>(cubit.state()));
    cacheLoaded.add({});
    const auto &ready = std::get<FavoritesReady>(cubit.state());
    EXPECT_EQ(idsOf(ready.cells), (QList<int>{1, 2, 3}));
    EXPECT_EQ(cubit.cells()->rowCount(), 3);
}

TEST_F(FavoritesCubitTest, TheListCountsLearnedAndAllFavouritesAndMarksMistakes)
{
    cacheLoaded.add({});
    setFavorites(4, 1);
    // 50 is no question of the loaded course: counted, but no card.
    QSet<QuestionId> favorites = *progress.favorites.favoriteIds.value();
    favorites.insert(questionId(50));
    progress.favorites.favoriteIds.add(favorites);
    // 30 is a mistake but no favourite, so it must not bring in a card; 2 is both and marks the
    // card at index 1.
    progress.mistakes.mistakeIds.add(ids({2, 30}));
    FavoritesCubit cubit(kCourse, services());
    const auto &ready = std::get<FavoritesReady>(cubit.state());
    // Four favourites with a question plus id 50 make five, while the cards stay at four.
    EXPECT_EQ(ready.totalQuestionsCount, 5);
    EXPECT_EQ(ready.completedQuestionsCount, 1);
    EXPECT_EQ(idsOf(ready.cells), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(ready.cells->at(1).hasMistake);
    EXPECT_FALSE(ready.cells->at(0).hasMistake);
    EXPECT_TRUE(
        std::all_of(ready.cells->begin(), ready.cells->end(), [](const auto &cell) { return cell.isFavorite; }));
}

TEST_F(FavoritesCubitTest, TheStarRemovesAFavouriteAndTheLastRemovalEmptiesThePage)
{
    cacheLoaded.add({});
    setFavorites(2);
    FavoritesCubit cubit(kCourse, services());
    cubit.onFavoriteTap(0);
    EXPECT_EQ(idsOf(std::get<FavoritesReady>(cubit.state()).cells), QList<int>{2});
    // Row 0 again: after the first removal, question 2 has moved up from row 1.
    cubit.onFavoriteTap(0);
    EXPECT_TRUE(std::holds_alternative<FavoritesEmpty>(cubit.state()));
    EXPECT_EQ(cubit.cells()->rowCount(), 0);
}

TEST_F(FavoritesCubitTest, TheSmallButtonLetsTheQuizAskForTheCount)
{
    cacheLoaded.add({});
    setFavorites(2);
    FavoritesCubit cubit(kCourse, services());
    cubit.onStartFavoritesQuiz();
    // Without a count the quiz has to ask for it, and the choice of not learned questions stays
    // off.
    EXPECT_EQ(navigation.quizzes, (QList<QuizType>{QuizTypeFavorites{std::nullopt, false}}));
}

// Reads may finish in another order than they began. Read 0 is from construction, read 1 from the
// new learned set, both with two favourites; read 2 has three. Releasing 2 first shows three, and
// the older results must not bring the total back to two.
TEST_F(FavoritesCubitTest, AListComputedAfterANewerOneWasShownIsDropped)
{
    cacheLoaded.add({});
    setFavorites(2);
    questions.hold.byIds = true;
    FavoritesCubit cubit(kCourse, services());
    setFavorites(3); // the learned set, then the favourites: two more lists
    // An assertion that stops the test, as the releases below need all three reads to exist.
    ASSERT_EQ(questions.heldReads(), 3);
    questions.release(2);
    EXPECT_EQ(std::get<FavoritesReady>(cubit.state()).totalQuestionsCount, 3);
    questions.release(0);
    questions.release(1);
    EXPECT_EQ(std::get<FavoritesReady>(cubit.state()).totalQuestionsCount, 3);
}

// Tests two reasons for dropping a list, one after the other. Read 0 belongs to the cache load
// that the second event replaced; read 1 belongs to the current one and is dropped only because
// the cubit was closed first.
TEST_F(FavoritesCubitTest, AListComputedAfterCloseOrForAnOlderCacheLoadIsDropped)
{
    cacheLoaded.add({});
    setFavorites(2);
    questions.hold.byIds = true;
    FavoritesLargeCubit cubit(kCourse, services());
    cacheLoaded.add({}); // another course loaded meanwhile
    ASSERT_EQ(questions.heldReads(), 2);
    questions.release(0);
    EXPECT_TRUE(std::holds_alternative<FavoritesLoading>(cubit.state()));
    cubit.close();
    questions.release(1);
    EXPECT_TRUE(std::holds_alternative<FavoritesLoading>(cubit.state()));
}

struct ShortcutCase {
    const char *name;
    int total;
    int learned;
    QList<int> shortcuts;
};

class FavoritesShortcutsTest : public FavoritesCubitTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(FavoritesShortcutsTest, TheSidebarOffersItsCounts)
{
    cacheLoaded.add({});
    setFavorites(GetParam().total, GetParam().learned);
    FavoritesLargeCubit cubit(kCourse, services());
    EXPECT_EQ(ready(cubit).countShortcuts, GetParam().shortcuts);
}

// Nine favourites offer just the total, ten offer three counts. With none learned these are a
// third, two thirds and all, rounded down: 25 gives 8, 16, 25. Otherwise they are the not learned,
// half and all: 30 with 18 learned gives 12, 15, 30. Values may be 0 or repeat, as in 5, 5, 10.
INSTANTIATE_TEST_SUITE_P(Examples, FavoritesShortcutsTest,
                         ::testing::Values(ShortcutCase{"nine", 9, 0, {9}},
                                           ShortcutCase{"ten_none_learned", 10, 0, {3, 6, 10}},
                                           ShortcutCase{"twenty_five_none_learned", 25, 0, {8, 16, 25}},
                                           ShortcutCase{"thirty_twelve_not_learned", 30, 18, {12, 15, 30}},
                                           ShortcutCase{"twenty_all_learned", 20, 20, {0, 10, 20}},
                                           ShortcutCase{"ten_five_not_learned", 10, 5, {5, 5, 10}}),
                         testing_support::byName);

struct CountCase {
    const char *name;
    QString input;
    bool enabled;
};

class FavoritesCountTest : public FavoritesCubitTest, public ::testing::WithParamInterface<CountCase> {};

// Twelve favourites.
TEST_P(FavoritesCountTest, StartIsEnabledForACountFromOneToTheNumberOfFavourites)
{
    cacheLoaded.add({});
    // Four of the twelve are learned, which shows that the limit is all twelve favourites and not
    // the eight still to learn.
    setFavorites(12, 4);
    FavoritesLargeCubit cubit(kCourse, services());
    cubit.onCountChanged(GetParam().input);
    // The field keeps what was typed even when it is no usable count.
    EXPECT_EQ(ready(cubit).countInput, GetParam().input);
    EXPECT_EQ(cubit.isStartEnabled(), GetParam().enabled);
    // Tapped in the disabled cases too: the cubit itself must refuse to start, not just report the
    // button as disabled.
    cubit.onStartTap();
    EXPECT_EQ(navigation.quizzes.size(), GetParam().enabled ? 1 : 0);
}

// 13 is one past the twelve favourites. The eleven-digit number does not fit an int and must not
// wrap into the allowed range, and "5a" must not pass as 5.
INSTANTIATE_TEST_SUITE_P(Inputs, FavoritesCountTest,
                         ::testing::Values(CountCase{"empty", "", false}, CountCase{"zero", "0", false},
                                           CountCase{"one", "1", true}, CountCase{"all", "12", true},
                                           CountCase{"too_many", "13", false},
                                           CountCase{"beyond_int", "99999999999", false},
                                           CountCase{"not_a_number", "5a", false}, CountCase{"negative", "-3", false}),
                         testing_support::byName);

TEST_F(FavoritesCubitTest, AShortcutFillsTheFieldAndStartPassesTheCountAndTheNotLearnedChoice)
{
    cacheLoaded.add({});
    setFavorites(9);
    FavoritesLargeCubit cubit(kCourse, services());
    cubit.onShortcutSelected(9);
    EXPECT_EQ(cubit.countInput(), "9");
    // Typing replaces the 9 from the shortcut, so the quiz gets 5.
    cubit.onCountChanged("5");
    cubit.onOnlyNotLearnedChanged(true);
    cubit.onStartTap();
    EXPECT_EQ(navigation.quizzes, (QList<QuizType>{QuizTypeFavorites{5, true}}));
}

TEST_F(FavoritesCubitTest, AllLearnedOffersZeroWhichKeepsStartDisabledAndNoNotLearnedChoice)
{
    cacheLoaded.add({});
    setFavorites(20, 20);
    FavoritesLargeCubit cubit(kCourse, services());
    // With 20 of 20 learned, the first shortcut is 20 - 20 = 0.
    cubit.onShortcutSelected(0);
    EXPECT_EQ(cubit.countInput(), "0");
    EXPECT_FALSE(cubit.isStartEnabled());
    // No favourite is left to learn, so switching the choice on has no effect.
    cubit.onOnlyNotLearnedChanged(true);
    EXPECT_FALSE(cubit.onlyNotLearned());
}

TEST_F(FavoritesCubitTest, TheChoicesSurviveReloadsButNotLearnedFirstEndsWithTheLastNotLearnedFavourite)
{
    cacheLoaded.add({});
    setFavorites(12, 10);
    FavoritesLargeCubit cubit(kCourse, services());
    cubit.onCountChanged("12");
    cubit.onOnlyNotLearnedChanged(true);
    // A change of the mistakes rebuilds the list, which must not reset the typed count or the
    // choice.
    progress.mistakes.mistakeIds.add(ids({1}));
    EXPECT_EQ(cubit.countInput(), "12");
    EXPECT_TRUE(cubit.onlyNotLearned());
    // A count equal to the favourites is allowed even when fewer are not learned.
    EXPECT_TRUE(cubit.isStartEnabled());

    // The not learned favourites go from two to none, so the choice switches off by itself while
    // the count stays.
    setFavorites(12, 12);
    EXPECT_FALSE(cubit.onlyNotLearned());
    EXPECT_EQ(cubit.countInput(), "12");
    cacheLoaded.add({});
    EXPECT_EQ(cubit.countInput(), "12");
}

TEST(FavoritesCountRulesTest, TheFieldReadsAsAWholeNumberOrZero)
{
    EXPECT_EQ(parsedFavoritesCount("42"), 42);
    EXPECT_EQ(parsedFavoritesCount(""), 0);
    EXPECT_EQ(parsedFavoritesCount("4 2"), 0);
    // One more than the largest 32-bit int: it reads as 0 instead of overflowing. Likewise "4 2"
    // is neither 42 nor 4.
    EXPECT_EQ(parsedFavoritesCount("2147483648"), 0);
}

} // namespace
} // namespace packs_testing

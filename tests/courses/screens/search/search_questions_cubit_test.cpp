/*
 * Drives the question search page on a virtual clock: loading, the 300 ms pause before a search,
 * highlights, and the favourite and mistake marks. A test opens the cubit over a loader, awaits
 * load() and then advances the timers, because the list appears one pause after loading and not
 * with it. The fixture's progress and timers are handed to the cubit, so a test changes or reads
 * them from outside to see how the page follows.
 */
#include "courses/screens/packs/question_screens_fakes.h"
#include "courses/screens/search/search_questions_cubit.h"
#include "courses/screens/search/search_questions_loader.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <gtest/gtest.h>

namespace packs_testing {
namespace {

using namespace std::chrono_literals;

// Loads when the test opens its gate.
class GatedLoader final : public SearchQuestionsLoader {
public:
    explicit GatedLoader(QList<Question> questions) : m_questions(std::move(questions)) {}

    QCoro::Task<QList<Question>> loadQuestions() override
    {
        // Suspends until the test opens the gate, which leaves time to type while the questions
        // are still loading.
        auto waiting = Gate::pass(gate);
        co_await std::move(waiting);
        QList<Question> questions = m_questions;
        co_return questions;
    }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

private:
    QList<Question> m_questions;
};

class SearchQuestionsCubitTest : public ::testing::Test {
protected:
    SearchQuestionsCubitTest()
    {
        QList<Question> list = makeQuestions(kCourse, 12);
        questions.setCourse(kCourse, list);
        // Pack 1 with the flag false holds the first three questions. No pack is added with the
        // flag true, and the missing-pack test relies on that.
        questions.addPack(QuestionsPackId{1, kCourse, false}, list.mid(0, 3));
    }

    std::unique_ptr<SearchQuestionsCubit> open(std::unique_ptr<SearchQuestionsLoader> loader)
    {
        return std::make_unique<SearchQuestionsCubit>(
            std::move(loader), kCourse,
            SearchQuestionsCubit::Services{progress.favorites, progress.mistakes, progress.changeFavorite, timers,
                                           navigation});
    }

    // Awaits the load but leaves the clock alone, so the cubit comes back still in its loading
    // state; a caller that needs the list must advance 300 ms first.
    std::unique_ptr<SearchQuestionsCubit> openLoaded()
    {
        auto cubit = open(std::make_unique<AllSearchQuestionsLoader>(questions));
        testing_support::await(cubit->load());
        return cubit;
    }

    // Null means the page is not ready, while an empty list means it is ready without matches.
    // Tests that dereference the result must bring the page to ready first.
    static QuestionCells cells(const SearchQuestionsCubit &cubit)
    {
        const auto *ready = std::get_if<SearchQuestionsReady>(&cubit.state());
        return ready ? ready->cells : nullptr;
    }

    FakeQuestionsRepository questions;
    Progress progress;
    VirtualTimerSource timers;
    RecordingNavigation navigation;
};

TEST_F(SearchQuestionsCubitTest, ThePageListsEveryQuestionOnePauseAfterLoading)
{
    const auto cubit = openLoaded();
    EXPECT_TRUE(std::holds_alternative<SearchQuestionsLoading>(cubit->state()));
    // 299 ms and then 1 ms more pin the pause at 300 ms: neither a shorter nor a longer one passes
    // both checks.
    timers.advance(299ms);
    EXPECT_TRUE(std::holds_alternative<SearchQuestionsLoading>(cubit->state()));
    timers.advance(1ms);
    EXPECT_EQ(idsOf(cells(*cubit)).size(), 12);
    EXPECT_EQ(cubit->cells()->rowCount(), 12);
}

TEST_F(SearchQuestionsCubitTest, TypingFasterThanThePauseSearchesOnlyTheLastText)
{
    const auto cubit = openLoaded();
    timers.advance(300ms);
    const QuestionCells before = cells(*cubit);
    cubit->onSearchTextChanged("Вопрос 1");
    timers.advance(200ms);
    cubit->onSearchTextChanged("Вопрос 11");
    // This makes 499 ms since the first text but only 299 ms since the second. The list must still
    // be the old one, so each change of text starts the pause anew.
    timers.advance(299ms);
    EXPECT_EQ(cells(*cubit), before);
    timers.advance(1ms);
    EXPECT_EQ(idsOf(cells(*cubit)), QList<int>{11});
    // The end is exclusive: six letters, a blank and two digits take places 0 to 8.
    EXPECT_EQ(cells(*cubit)->at(0).questionHighlight, (TextRange{0, 9}));

    // Clearing shows every question again, without highlights.
    cubit->onSearchTextChanged("");
    timers.advance(300ms);
    EXPECT_EQ(idsOf(cells(*cubit)).size(), 12);
    EXPECT_FALSE(cells(*cubit)->at(10).questionHighlight);

    cubit->onSearchTextChanged("нет такого");
    timers.advance(300ms);
    EXPECT_TRUE(cells(*cubit)->empty());
}

// A control character pasted along is invisible in the field: it must not hide the matches.
TEST_F(SearchQuestionsCubitTest, APastedControlCharacterDoesNotHideTheMatches)
{
    const auto cubit = openLoaded();
    // Without the null character the text reads "Вопрос 11", so question 11 has to be the single
    // match.
    cubit->onSearchTextChanged(QStringLiteral("Вопрос 1") + QChar(0) + QStringLiteral("1"));
    timers.advance(300ms);
    EXPECT_EQ(idsOf(cells(*cubit)), QList<int>{11});
}

TEST_F(SearchQuestionsCubitTest, TextTypedBeforeTheQuestionsLoadedIsSearchedOnceTheyAre)
{
    auto gated = std::make_unique<GatedLoader>(makeQuestions(kCourse, 12));
    // Taken before the owning pointer is moved into the cubit. The loader object itself stays
    // where it is, so its gate can still be reached through this reference.
    GatedLoader &loader = *gated;
    const auto cubit = open(std::move(gated));
    auto loading = cubit->load();
    cubit->onSearchTextChanged("Вопрос 12");
    // A second is longer than the pause, so it is the missing questions and not the clock that
    // keep the page loading.
    timers.advance(1s);
    EXPECT_TRUE(std::holds_alternative<SearchQuestionsLoading>(cubit->state()));
    loader.gate->open();
    testing_support::await(std::move(loading));
    timers.advance(300ms);
    EXPECT_EQ(idsOf(cells(*cubit)), QList<int>{12});
}

TEST_F(SearchQuestionsCubitTest, MarksFollowTheWatchedFavouritesAndMistakes)
{
    // Added before the cubit exists, so the mark must come from the current set and not from a
    // later change.
    progress.mistakes.mistakeIds.add(ids({2}));
    const auto cubit = openLoaded();
    timers.advance(300ms);
    EXPECT_TRUE(cells(*cubit)->at(1).hasMistake);
    EXPECT_FALSE(cells(*cubit)->at(0).isFavorite);

    // The tap takes a place in the list, and place 0 is question 1. The clock is not advanced
    // before the checks: marks do not wait for the search pause.
    cubit->onFavoriteTap(0);
    EXPECT_EQ(*progress.favorites.favoriteIds.value(), ids({1}));
    EXPECT_TRUE(cells(*cubit)->at(0).isFavorite);
    cubit->onFavoriteTap(0);
    EXPECT_FALSE(cells(*cubit)->at(0).isFavorite);
}

TEST_F(SearchQuestionsCubitTest, APackSearchSearchesThePackAndAMissingPackFindsNothing)
{
    auto cubit =
        open(std::make_unique<QuestionPackSearchQuestionsLoader>(QuestionsPackId{1, kCourse, false}, questions));
    testing_support::await(cubit->load());
    timers.advance(300ms);
    EXPECT_EQ(idsOf(cells(*cubit)), (QList<int>{1, 2, 3}));

    // The same number with the flag true names a pack that was never added. The page must still
    // become ready, hence the check for null before the list is read.
    cubit = open(std::make_unique<QuestionPackSearchQuestionsLoader>(QuestionsPackId{1, kCourse, true}, questions));
    testing_support::await(cubit->load());
    timers.advance(300ms);
    ASSERT_TRUE(cells(*cubit));
    EXPECT_TRUE(cells(*cubit)->empty());
}

TEST_F(SearchQuestionsCubitTest, AClosedSearchComputesNothingMore)
{
    const auto cubit = openLoaded();
    timers.advance(300ms);
    cubit->onSearchTextChanged("Вопрос 3");
    // Closed while the typed text is still waiting for its pause, so the twelve questions from
    // before must stay.
    cubit->close();
    timers.advance(300ms);
    EXPECT_EQ(idsOf(cells(*cubit)).size(), 12);
    EXPECT_EQ(timers.pendingTimers(), 0u);
}

} // namespace
} // namespace packs_testing

/*
 * Checks the holders behind the training pages for blocks and themes, each in a small and a large
 * form, over fakes owned by the fixture. A test sets the packs, signals cacheLoaded so that the
 * holders load, and then changes completed packs or favourites to see the counts follow. The
 * parameterised tests put the four holders through one lifecycle by way of their common base and a
 * count property. There, hold and release decide when a read ends, and liveListeners tells how
 * many subscriptions to the completed packs are alive.
 */
#include "courses/screens/training/training_cubit.h"
#include "courses/screens/training/training_ranges_cubit.h"
#include "courses/screens/training/training_ranges_large_cubit.h"
#include "courses/screens/training/training_sections_cubit.h"
#include "courses/screens/training/training_sections_large_cubit.h"
#include "fake_progress.h"
#include "support/case_name.h"
#include "training_fakes.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

using quiz_testing::FakeFavoritesRepository;
using quiz_testing::FakeMistakesRepository;

QuestionId question(int id)
{
    return QuestionId{id, kCourse};
}

QuestionsPackId block(int id)
{
    return QuestionsPackId{id, kCourse, false};
}

// Differs from block() in the last flag only, so block(2) and section(2) are different ids
// although number and course agree.
QuestionsPackId section(int id)
{
    return QuestionsPackId{id, kCourse, true};
}

// The members are public because the lambdas in kHolders call these factories from outside the
// class. The fakes live in the fixture and so outlast the holders that a test keeps in local
// variables.
class TrainingHoldersTest : public ::testing::Test {
public:
    std::unique_ptr<TrainingRangesCubit> ranges()
    {
        return std::make_unique<TrainingRangesCubit>(navigation, progress, questions, kCourse);
    }
    std::unique_ptr<TrainingRangesLargeCubit> rangesLarge()
    {
        return std::make_unique<TrainingRangesLargeCubit>(navigation, progress, questions, favorites, mistakes,
                                                          kCourse);
    }
    std::unique_ptr<TrainingSectionsCubit> sections()
    {
        return std::make_unique<TrainingSectionsCubit>(navigation, questions, favorites, progress, courses, kCourse);
    }
    std::unique_ptr<TrainingSectionsLargeCubit> sectionsLarge()
    {
        return std::make_unique<TrainingSectionsLargeCubit>(navigation, questions, favorites, progress, courses,
                                                            kCourse);
    }

    FakeQuestionsRepository questions;
    FakeTrainingProgress progress;
    FakeFavoritesRepository favorites;
    FakeMistakesRepository mistakes;
    FakeNamedCourses courses;
    FakeTrainingNavigation navigation;
};

TEST_F(TrainingHoldersTest, SmallBlocksWaitForTheCacheThenFollowTheCompletedBlocks)
{
    questions.ranges = makeBlocks(3);
    const auto cubit = ranges();
    EXPECT_EQ(cubit->kind(), "loading");
    EXPECT_EQ(questions.packListReads, 0);

    questions.cacheLoaded.add(kCourse);
    ASSERT_EQ(cubit->kind(), "ready");
    EXPECT_EQ(cubit->rangesCount(), 3);
    EXPECT_EQ(cubit->completedRangesCount(), 0);

    progress.completed.add({block(2), section(2)}); // a theme with the same number is not the block
    // The reference points into the cubit's current state, so it is taken after the change above
    // and must not be kept across another one.
    const auto &ready = std::get<TrainingRangesReady>(cubit->state());
    EXPECT_EQ(ready.completedRangesCount, 1);
    EXPECT_FALSE(ready.cells[0].isCompleted);
    EXPECT_TRUE(ready.cells[1].isCompleted);
    // Blocks have 100 questions here and numbers start at 1, so the second block starts at 101.
    EXPECT_EQ(cubit->cells()[1].toMap().value("start").toInt(), 101);

    // The click takes a place counted from 0, while navigation names the pack number counted from
    // 1: place 1 opens block 2.
    cubit->onRangeClick(1);
    cubit->onRangeClick(7); // no such cell
    EXPECT_EQ(navigation.calls, QStringList{"learn therapy 2 block"});
}

TEST_F(TrainingHoldersTest, LargeBlocksLoadAtOnceAndCountMistakesFavouritesAndBestResults)
{
    questions.ranges = makeBlocks(2);
    // Block 1 covers questions 1 to 100 and block 2 covers 101 to 200. That gives two favourites
    // to the first and one to the second; mistake 3 belongs to the first, and 999 lies in neither,
    // so it must not be counted.
    favorites.favoriteIds.add({question(1), question(2), question(150)});
    mistakes.mistakeIds.add({question(3), question(999)});
    progress.completed.add({block(1)});
    progress.bestResults.add({{block(1), 0}, {block(2), 85}});
    const auto cubit = rangesLarge();
    ASSERT_EQ(cubit->kind(), "ready");

    const auto &ready = std::get<TrainingRangesLargeReady>(cubit->state());
    ASSERT_EQ(ready.cells.size(), 2);
    // After the pack come completion, mistakes, favourites and the best result. A best result of 0
    // for block 1 is kept as a value.
    EXPECT_EQ(ready.cells[0], (RangeBlockCardState{questions.ranges[0], true, 1, 2, 0}));
    EXPECT_EQ(ready.cells[1], (RangeBlockCardState{questions.ranges[1], false, 0, 1, 85}));
    EXPECT_EQ(ready.completedRangesCount, 1);

    // The filter changes what is shown, never the counts.
    cubit->onFilterSelected(QStringLiteral("notCompleted"));
    EXPECT_EQ(cubit->filter(), "notCompleted");
    ASSERT_EQ(cubit->shownCells()->count(), 1);
    // The index is the place in the unfiltered list: block 2 is shown in row 0 but keeps index 1.
    // onRangeClick expects this index, not the row.
    EXPECT_EQ(cubit->shownCells()->at(0).value("index").toInt(), 1);
    EXPECT_EQ(cubit->rangesCount(), 2);
    EXPECT_EQ(cubit->completedRangesCount(), 1);

    cubit->onRangeClick(cubit->shownCells()->at(0).value("index").toInt());
    EXPECT_EQ(navigation.calls, QStringList{"learn therapy 2 block"});
}

TEST_F(TrainingHoldersTest, ACourseWithoutBlocksIsReadyWithNothingInIt)
{
    const auto small = ranges();
    questions.cacheLoaded.add(kCourse);
    const auto large = rangesLarge();
    // An empty course is a ready page here, unlike on the theme pages, which have a separate empty
    // state.
    EXPECT_EQ(small->state(), TrainingRangesPageState(TrainingRangesReady{}));
    EXPECT_EQ(large->state(), TrainingRangesLargeState(TrainingRangesLargeReady{}));
}

TEST_F(TrainingHoldersTest, ThemesCountTheirQuestionsFavouritesAndCompletion)
{
    questions.sections = {makeSection(1, "Кардиология", "Диагностика", {1, 2, 3}),
                          makeSection(2, "Неврология", "", {4, 5})};
    favorites.favoriteIds.add({question(2), question(3), question(5)});
    // Block 1 shares its number with theme 1, which must stay uncompleted all the same.
    progress.completed.add({section(2), block(1)});
    questions.cacheLoaded.add(kCourse);
    const auto small = sections();
    const auto large = sectionsLarge();

    const auto &data = std::get<TrainingSectionsData>(small->state());
    // After the pack come questions, favourites and completion. Theme 1 has three questions with 2
    // and 3 as favourites; theme 2 has two with 5 as favourite, and is completed.
    EXPECT_EQ(data.cells,
              (QList<SectionCardState>{{questions.sections[0], 3, 2, false}, {questions.sections[1], 2, 1, true}}));
    EXPECT_EQ(data.completedSectionsCount, 1);
    EXPECT_EQ(data.totalSectionsCount, 2);

    // A favourite added anywhere reaches the count on the next emission.
    favorites.favoriteIds.add({question(1), question(2), question(3), question(5)});
    // The addition above passes the whole set, not just the new id. Question 1 joins 2 and 3, so
    // theme 1 goes from two favourites to three.
    EXPECT_EQ(small->cells()[0].toMap().value("favoriteQuestionsCount").toInt(), 3);
    EXPECT_EQ(large->cells()[0].toMap().value("favoriteQuestionsCount").toInt(), 3);

    large->selectFilter(TrainingFilter::completed);
    ASSERT_EQ(large->cells().size(), 1);
    EXPECT_EQ(large->cells()[0].toMap().value("name").toString(), "Неврология");
    EXPECT_EQ(large->totalSectionsCount(), 2);
    EXPECT_EQ(large->completedSectionsCount(), 1);
    // Here the tap takes a place among the shown cells, unlike onRangeClick. With the filter on,
    // place 0 of the large page is theme 2, while on the unfiltered small page it is theme 1.
    large->onSectionTap(0);
    small->onSectionTap(0);
    EXPECT_EQ(navigation.calls, (QStringList{"learn therapy 2 section", "learn therapy 1 section"}));
}

TEST_F(TrainingHoldersTest, ACourseWithoutThemesNamesTheStoredCourseOrNothing)
{
    questions.cacheLoaded.add(kCourse);
    {
        // The inner scope ends this pair before a course is stored, so the listener count at the
        // end of the test concerns the second pair alone.
        const auto small = sections();
        const auto large = sectionsLarge();
        EXPECT_EQ(small->state(), TrainingSectionsState(TrainingSectionsEmpty{}));
        EXPECT_EQ(large->state(), TrainingSectionsLargeState(TrainingSectionsEmpty{}));
    }
    courses.stored = course("therapy", "Терапия");
    const auto small = sections();
    const auto large = sectionsLarge();
    EXPECT_EQ(small->courseName(), "Терапия");
    EXPECT_EQ(large->courseName(), "Терапия");
    EXPECT_EQ(*progress.liveListeners, 0); // nothing to follow
}

TEST_F(TrainingHoldersTest, AFilterThatMatchesNoThemeKeepsTheCounts)
{
    questions.sections = {makeSection(1, "А", "", {1}), makeSection(2, "Б", "", {2}), makeSection(3, "В", "", {3})};
    questions.cacheLoaded.add(kCourse);
    const auto large = sectionsLarge();
    large->onFilterChanged(QStringLiteral("completed"));
    // Three themes, none completed, and no cells left to show. The page stays ready, since the
    // empty state is for a course that has no themes at all.
    EXPECT_EQ(large->state(),
              TrainingSectionsLargeState(TrainingSectionsLargeReady{3, 0, TrainingFilter::completed, {}}));
}

// Every holder of the blocks and themes pages, made and fed alike.
struct HolderCase {
    const char *name;
    std::function<std::unique_ptr<StateHolderBase>(TrainingHoldersTest &)> make;
    std::function<void(FakeQuestionsRepository &, int)> setPacks;
    // Read through QObject::property, as the tests hold a base pointer. A misspelt name would not
    // fail to compile: it gives an invalid QVariant, whose toInt() is 0.
    const char *countProperty;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TrainingHolderLifecycleTest : public TrainingHoldersTest, public ::testing::WithParamInterface<HolderCase> {};

const auto setBlocks = [](FakeQuestionsRepository &questions, int count) { questions.ranges = makeBlocks(count); };
// Clears first, so that a second call replaces the themes instead of adding to them. Each theme
// holds one question, with the same id as the theme.
const auto setSections = [](FakeQuestionsRepository &questions, int count) {
    questions.sections.clear();
    for (int id = 1; id <= count; ++id)
        questions.sections.append(makeSection(id, QStringLiteral("Тема %1").arg(id), {}, {id}));
};

const HolderCase kHolders[] = {
    {"SmallBlocks", [](TrainingHoldersTest &t) { return std::unique_ptr<StateHolderBase>(t.ranges()); }, setBlocks,
     "rangesCount"},
    {"LargeBlocks", [](TrainingHoldersTest &t) { return std::unique_ptr<StateHolderBase>(t.rangesLarge()); }, setBlocks,
     "rangesCount"},
    {"SmallThemes", [](TrainingHoldersTest &t) { return std::unique_ptr<StateHolderBase>(t.sections()); }, setSections,
     "totalSectionsCount"},
    {"LargeThemes", [](TrainingHoldersTest &t) { return std::unique_ptr<StateHolderBase>(t.sectionsLarge()); },
     setSections, "totalSectionsCount"},
};

TEST_P(TrainingHolderLifecycleTest, OnlyTheNewestLoadSubscribesAndEmits)
{
    // Both kinds of read are held, so the same test body suits blocks and themes.
    questions.hold.sections = questions.hold.ranges = true;
    GetParam().setPacks(questions, 2);
    const auto holder = GetParam().make(*this);
    questions.cacheLoaded.add(kCourse);
    questions.cacheLoaded.add(kCourse);
    // Reads are numbered from 0 in the order they were asked for, so the last is the newest. The
    // large blocks holder also reads when it is made, so the number is not fixed; at least one
    // older read is needed for the test to prove anything.
    const int newest = questions.heldReads() - 1;
    ASSERT_GE(newest, 1);

    questions.release(newest);
    EXPECT_EQ(holder->property(GetParam().countProperty).toInt(), 2);
    // Changed before the older reads are released, so that a late result taking over could show as
    // 5 instead of 2.
    GetParam().setPacks(questions, 5);
    for (int older = 0; older < newest; ++older)
        questions.release(older);
    EXPECT_EQ(holder->property(GetParam().countProperty).toInt(), 2);
    // An older load that subscribed as well would make this 2.
    EXPECT_EQ(*progress.liveListeners, 1);
}

TEST_P(TrainingHolderLifecycleTest, ALoadThatResumesAfterCloseSubscribesToNothing)
{
    questions.hold.sections = questions.hold.ranges = true;
    GetParam().setPacks(questions, 2);
    const auto holder = GetParam().make(*this);
    questions.cacheLoaded.add(kCourse);
    // Closed while the read is held. The load resumes only in the loop below and must then neither
    // emit nor subscribe.
    holder->close();
    for (int read = 0; read < questions.heldReads(); ++read)
        questions.release(read);
    EXPECT_EQ(holder->kind(), "loading");
    EXPECT_EQ(*progress.liveListeners, 0);
}

TEST_P(TrainingHolderLifecycleTest, ClosingEndsEveryListening)
{
    GetParam().setPacks(questions, 2);
    const auto holder = GetParam().make(*this);
    questions.cacheLoaded.add(kCourse);
    ASSERT_EQ(*progress.liveListeners, 1);
    // Set up before close(), so a change emitted by the closing itself would be counted too.
    QSignalSpy changes(holder.get(), &StateHolderBase::stateChanged);

    holder->close();
    EXPECT_EQ(*progress.liveListeners, 0);
    // A block and a theme together, so that the addition concerns either kind of holder.
    progress.completed.add({block(1), section(1)});
    GetParam().setPacks(questions, 4);
    questions.cacheLoaded.add(kCourse); // no new load either
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(holder->property(GetParam().countProperty).toInt(), 2);
}

TEST_P(TrainingHolderLifecycleTest, ADestroyedHolderLeavesNoListenerBehind)
{
    questions.hold.sections = questions.hold.ranges = true;
    GetParam().setPacks(questions, 2);
    auto holder = GetParam().make(*this);
    questions.cacheLoaded.add(kCourse);
    holder.reset();
    // The reads end after their holder is gone, so a resumed load must not touch it or start
    // listening.
    for (int read = 0; read < questions.heldReads(); ++read)
        questions.release(read);
    EXPECT_EQ(*progress.liveListeners, 0);
}

INSTANTIATE_TEST_SUITE_P(Holders, TrainingHolderLifecycleTest, ::testing::ValuesIn(kHolders), testing_support::byName);

// Needs no fixture: with a navigation and a course alone the cubit is in its "data" state from the
// start.
TEST(TrainingCubitTest, ShowsTheThreePagesAndOpensTheCourseSearch)
{
    FakeTrainingNavigation navigation;
    TrainingCubit cubit(navigation, kCourse);
    EXPECT_EQ(cubit.tabTitles(), (QStringList{"Блоки", "Темы", "Избранное"}));
    EXPECT_EQ(cubit.kind(), "data");
    cubit.openSearch();
    EXPECT_EQ(navigation.calls, QStringList{"search therapy"});
}

} // namespace
} // namespace tavrimo::testing

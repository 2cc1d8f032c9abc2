/*
 * Checks the plain functions under the training pages, with no view or cubit: the filters, the
 * column and position arithmetic of the grids, and the turning of blocks plus progress into cells.
 * The tables name their cases, so a failure tells which row broke.
 */
#include "courses/screens/training/training_cells.h"
#include "courses/screens/training/training_grid.h"
#include "training_fakes.h"

#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

TEST(TrainingFilterTest, EachFilterPassesItsItemsAndKeepsItsName)
{
    const struct {
        TrainingFilter filter;
        const char *name;
        bool passesCompleted;
        bool passesOpen;
    } cases[] = {
        {TrainingFilter::all, "all", true, true},
        {TrainingFilter::completed, "completed", true, false},
        {TrainingFilter::notCompleted, "notCompleted", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(passesFilter(c.filter, true), c.passesCompleted);
        EXPECT_EQ(passesFilter(c.filter, false), c.passesOpen);
        EXPECT_EQ(filterName(c.filter), c.name);
        EXPECT_EQ(filterFromName(c.name), c.filter);
    }
    // An unknown name falls back to the filter that hides nothing.
    EXPECT_EQ(filterFromName("что-то"), TrainingFilter::all);
}

TEST(TrainingGridTest, TheGridsAlwaysHaveAColumnAndFitTheirCells)
{
    // The expected count is (width - 16) / 86 rounded down, but at least 1: 800 gives 784 / 86 =
    // 9.1, so 9.
    const struct {
        const char *name;
        qreal width;
        int circles;
    } circleCases[] = {
        {"phone", 360, 4}, // floor(344 / 86)
        {"exact", 16 + 86, 1}, // one circle just fits
        {"narrow", 101, 1}, // no circle fits: still one column
        {"zero", 0, 1},        {"large", 800, 9},
    };
    for (const auto &c : circleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrainingGrid::circleColumns(c.width), c.circles);
    }

    // The last card needs no gap after it, so 20 is added before dividing by 200: 580 gives
    // exactly 3, while 170 gives 0, raised to 1.
    const struct {
        const char *name;
        qreal width;
        int cards;
        int columns;
    } cardCases[] = {
        {"wide", 980, 12, 5}, // floor(1000 / 200)
        {"fewCards", 980, 2, 2}, // never more columns than cards
        {"tooNarrow", 170, 12, 1}, {"noCards", 980, 0, 1}, {"exactFit", 3 * 200 - 20, 12, 3},
    };
    for (const auto &c : cardCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrainingGrid::cardColumns(c.width, c.cards), c.columns);
    }
}

TEST(TrainingGridTest, FullRowsSpreadOverTheWidthAndOtherRowsPackFromTheStart)
{
    // 980 wide, 5 columns: a full row puts its last card at the end.
    EXPECT_DOUBLE_EQ(TrainingGrid::cardX(0, 5, 5, 980), 0);
    // A card 180 wide that ends at 980 starts at 800. Four steps share that distance, which puts
    // card 1 at 800 / 4 = 200.
    EXPECT_DOUBLE_EQ(TrainingGrid::cardX(4, 5, 5, 980), 800);
    EXPECT_DOUBLE_EQ(TrainingGrid::cardX(1, 5, 5, 980), 200);
    // The last row of 12 cards holds two, 20 apart.
    EXPECT_DOUBLE_EQ(TrainingGrid::cardX(1, 2, 5, 980), 200);
    // A single column never divides by its count.
    EXPECT_DOUBLE_EQ(TrainingGrid::cardX(0, 1, 1, 170), 0);
}

TEST(TrainingCellsTest, BlocksMatchOnlyTheirOwnProgress)
{
    const QList<RangePack> blocks = makeBlocks(2);
    PacksProgress progress;
    // The third field of an id tells a theme (true) from a block (false). The set holds two ids
    // but one block, so counting the set itself would give 2 where 1 is expected.
    progress.completed = {QuestionsPackId{1, kCourse, true}, QuestionsPackId{2, kCourse, false}};
    progress.bestResults = {{QuestionsPackId{1, kCourse, true}, 90}};
    const TrainingRangesLargeReady ready = rangesLargeReady(blocks, progress, TrainingFilter::all);
    EXPECT_FALSE(ready.cells[0].isCompleted); // the theme 1 is not the block 1
    EXPECT_EQ(ready.cells[0].bestResult, 0);
    EXPECT_TRUE(ready.cells[1].isCompleted);
    EXPECT_EQ(ready.completedRangesCount, 1);
    EXPECT_EQ(rangesReady(blocks, progress.completed).completedRangesCount, 1);
}

} // namespace
} // namespace tavrimo::testing

/*
 * Builds single cards and grids from inline QML and checks what they lay out, show and report. The
 * progress card and the column count are run over tables of values and need no window, while the
 * layout and input tests put the component in an exposed window, because their geometry or their
 * mouse and key events depend on it. Components are reached through an alias on the window or by
 * object name, and their signals are counted with spies created before the input is sent.
 */
#include "support/qml_fixture.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace tavrimo {
namespace {

class CardsTest : public testing::QmlFixture {
protected:
    // The root must be a Window and keeps ownership, so the returned pointer lives as long as root
    // does. The wait is an EXPECT because gtest's fatal assertions cannot be used in a function
    // that returns a value.
    QQuickWindow *show(const std::unique_ptr<QObject> &root)
    {
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
};

struct ProgressCase {
    int learned;
    int total;
    const char *unit;
    // The whole line as shown; with an empty unit it must end at the number, "5 из 5", without a
    // trailing space.
    const char *text;
    // The filled part of the bar, from 0 to 1.
    double share;
};

class LearningProgressCardTest : public testing::QmlFixture, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(LearningProgressCardTest, ShowsTheCountAndTheShare)
{
    const ProgressCase row = GetParam();
    // The row's numbers and unit are pasted into the QML source, so a unit must not contain a
    // double quote or a backslash.
    const auto card =
        create("import QtQuick\nimport Tavrimo\nLearningProgressCard { width: 600; title: \"Изучено\"; learned: "
               + QByteArray::number(row.learned) + "; total: " + QByteArray::number(row.total) + "; unit: \"" + row.unit
               + "\" }");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->findChild<QQuickItem *>(QStringLiteral("countText"))->property("text").toString(),
              QString::fromUtf8(row.text));
    const auto *bar = card->findChild<QQuickItem *>(QStringLiteral("bar"));
    const auto *value = card->findChild<QQuickItem *>(QStringLiteral("barValue"));
    // Without this a bar of zero width would satisfy the next check for any share.
    EXPECT_GT(bar->width(), 0);
    // For 3 of 4 the filled part must be 0.75 of the bar. Totals of 0 and -1 have no meaningful
    // quotient and must give an empty bar.
    EXPECT_DOUBLE_EQ(value->width(), bar->width() * row.share);
}

INSTANTIATE_TEST_SUITE_P(Counts, LearningProgressCardTest,
                         ::testing::Values(ProgressCase{0, 0, "вопросов", "0 из 0 вопросов", 0},
                                           ProgressCase{3, 4, "тем", "3 из 4 тем", 0.75},
                                           ProgressCase{5, 5, "", "5 из 5", 1},
                                           ProgressCase{2, -1, "задач", "2 из -1 задач", 0}));

struct ColumnsCase {
    double width;
    // Further QML properties for the grid, separated by semicolons; they choose between a fixed
    // column count and one worked out from the width.
    const char *settings;
    int columns;
};

class GridColumnsTest : public testing::QmlFixture, public ::testing::WithParamInterface<ColumnsCase> {};

TEST_P(GridColumnsTest, ColumnsFollowTheWidthAndStayAtLeastOne)
{
    // The width is written as text into the source, so the grid already has it when the column
    // count is read.
    const auto grid = create("import QtQuick\nimport Tavrimo\nSliverEqualHeightGrid { height: 100; width: "
                             + QByteArray::number(GetParam().width) + "; " + GetParam().settings + " }");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->property("columns").toInt(), GetParam().columns);
}

// Two columns need 2 * 280 + 16 = 576 px and three need 3 * 280 + 2 * 16 = 872, so the cases sit
// on both sides of these limits. At 3000 px the maximum of 3 holds; without it 10 columns fit, as
// 10 * 280 + 9 * 16 = 2944 and an eleventh would need 3240.
const char *const adaptive = "minItemWidth: 280; maxCrossAxisCount: 3; crossAxisSpacing: 16";

INSTANTIATE_TEST_SUITE_P(Widths, GridColumnsTest,
                         ::testing::Values(ColumnsCase{575, adaptive, 1}, ColumnsCase{576, adaptive, 2},
                                           ColumnsCase{871, adaptive, 2}, ColumnsCase{872, adaptive, 3},
                                           ColumnsCase{3000, adaptive, 3}, ColumnsCase{0, adaptive, 1},
                                           ColumnsCase{3000, "minItemWidth: 280; crossAxisSpacing: 16", 10},
                                           ColumnsCase{100, "crossAxisCount: 2", 2},
                                           ColumnsCase{100, "crossAxisCount: 0", 1}));

TEST_F(CardsTest, GridRowsStretchCellsToTheTallestAndKeepEmptyPlaces)
{
    const auto window = create(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 632; height: 900
            property alias grid: grid
            SliverEqualHeightGrid {
                id: grid
                anchors.fill: parent
                crossAxisCount: 3
                crossAxisSpacing: 16
                mainAxisSpacing: 12
                items: ItemsModel { list: [40, 80, 40, 10, 10, 10, 30] }
                itemDelegate: Rectangle {
                    required property var modelData
                    objectName: "cell" + modelData
                    implicitHeight: modelData
                }
            }
        })");
    ASSERT_TRUE(window);
    show(window);
    auto *grid = window->property("grid").value<QQuickItem *>();
    // Here count is the number of rows: seven items in three columns make rows of 3, 3 and 1.
    EXPECT_EQ(grid->property("count").toInt(), 3);
    // Cells hang in the item tree, not under the window's objects.
    QList<QQuickItem *> cells;
    // Walks the item tree with an explicit stack, so the cells come out in no useful order and are
    // told apart by their names below.
    QList<QQuickItem *> pending{qobject_cast<QQuickWindow *>(window.get())->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (item->objectName().startsWith(u"cell"))
            cells << item;
        pending << item->childItems();
    }
    ASSERT_EQ(cells.size(), 7);
    // Two gaps of 16 leave 600 px of the 632 for three cells, 200 px for each.
    const double cellWidth = (632 - 2 * 16) / 3.0;
    for (const QQuickItem *cell : cells) {
        EXPECT_DOUBLE_EQ(cell->width(), cellWidth);
        // The name carries the cell's own height after the four letters of "cell", so "cell80"
        // gives 80.
        const int natural = cell->objectName().mid(4).toInt();
        // The first row is as tall as its 80-px middle cell; the rest as their tallest.
        EXPECT_EQ(cell->height(), natural == 40 || natural == 80 ? 80 : natural);
    }
    // The last row holds one cell at the start, the two places after it stay empty.
    const QQuickItem *last = *std::find_if(
        cells.begin(), cells.end(), [](QQuickItem *cell) { return cell->objectName() == QStringLiteral("cell30"); });
    EXPECT_EQ(last->x(), 0);
    // Measured inside the grid's content: the first row of 80, a gap of 12, the second row of 10
    // and another gap put the third row at 114.
    EXPECT_EQ(last->mapToItem(grid->property("contentItem").value<QQuickItem *>(), QPointF()).y(), 80 + 12 + 10 + 12);
}

TEST_F(CardsTest, TrainingChipsSelectByFilterAndReportTheChosenOne)
{
    const auto window = create(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 600; height: 200
            property alias chips: chips
            TrainingFilterChips { id: chips; width: 600; filter: "unknown"; allCount: 10; completedCount: 4; notCompletedCount: 6 }
        })");
    ASSERT_TRUE(window);
    auto *quickWindow = show(window);
    auto *chips = window->property("chips").value<QQuickItem *>();
    // A filter that matches no chip selects none instead of falling back to the first.
    EXPECT_EQ(chips->property("selectedIndex").toInt(), -1);
    chips->setProperty("filter", QStringLiteral("completed"));
    EXPECT_EQ(chips->property("selectedIndex").toInt(), 1);

    QSignalSpy changed(chips, SIGNAL(changed(QString)));
    // Three Tabs bring the focus to the third chip, which Space then chooses.
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    QTest::keyClick(quickWindow, Qt::Key_Space);
    // Fatal, because the next line reads the first recorded signal and there must be one.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("notCompleted"));
    // The point lies on the first chip, so the mouse reports "all" after the keyboard's choice.
    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, QPoint(20, 15));
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[1][0].toString(), QStringLiteral("all"));
}

TEST_F(CardsTest, SectionCardIsPressedByMouseAndKeyboard)
{
    const auto window = create(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 400; height: 300
            property alias card: card
            SectionCardDesktop { id: card; width: 380; name: "Кардиология"; subname: "Раздел 1"
                totalQuestionsCount: 120; favoriteQuestionsCount: 3; isCompleted: true }
        })");
    ASSERT_TRUE(window);
    auto *quickWindow = show(window);
    auto *card = window->property("card").value<QQuickItem *>();
    EXPECT_EQ(card->findChild<QQuickItem *>(QStringLiteral("counts"))->property("text").toString(),
              QStringLiteral("Всего тестов 120 / в избранном 3"));
    QSignalSpy tapped(card, SIGNAL(tapped()));
    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    QTest::keyClick(quickWindow, Qt::Key_Return);
    // One tap from the mouse and one from Return; a click that was reported twice would break the
    // sum.
    EXPECT_EQ(tapped.size(), 2);
}

TEST_F(CardsTest, MultiCasesStatisticsReportSwitchChanges)
{
    const auto window = create(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 900; height: 300
            property alias stats: stats
            MultiCasesStatisticLarge { id: stats; width: 880; casesCount: 40; studiedPercent: 25; favoritesCount: 2 }
        })");
    ASSERT_TRUE(window);
    auto *quickWindow = show(window);
    auto *stats = window->property("stats").value<QQuickItem *>();
    // Separate spies tell the two switches apart: the first Tab and Space must reach the
    // favourites switch, the second pair the diagnoses one.
    QSignalSpy favorites(stats, SIGNAL(showOnlyFavoritesToggled(bool)));
    QSignalSpy diagnoses(stats, SIGNAL(showDiagnosesToggled(bool)));
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    QTest::keyClick(quickWindow, Qt::Key_Space);
    ASSERT_EQ(favorites.size(), 1);
    // The first toggle reports true, so the switch starts switched off.
    EXPECT_TRUE(favorites[0][0].toBool());
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    QTest::keyClick(quickWindow, Qt::Key_Space);
    ASSERT_EQ(diagnoses.size(), 1);
}

} // namespace
} // namespace tavrimo

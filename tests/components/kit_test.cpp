/*
 * Builds QML components from source strings with the fixture's create(), then compares their
 * properties, geometry and child items with expected sizes, colours and counts. Tests of pointer
 * input and of slice-by-slice creation place the component in a visible Window, whose `taps` and
 * `last` properties record what its handlers received. Tables of rows drive the dialog width,
 * switch and progress line cases. States that settle over time are awaited with QTest::qWaitFor,
 * so a check depends on a condition being reached and not on a fixed delay. The button and switch
 * colour tests first set a theme and wait for its colours, because the component must be created
 * under the palette it is compared with.
 */
#include "support/qml_fixture.h"
#include "support/settle.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <map>

namespace tavrimo {
namespace {

using KitTest = testing::QmlFixture;

// One case of the width rule, which has a step in it: up to a frame of 400 the surface is 10
// narrower, above that it is exactly 400. So 400 gives 390, while 401 gives 400 and not 391.
struct DialogWidthRow {
    double frameWidth; // what the stock dialog frame leaves inside its 40-px side insets
    double surfaceWidth;
};

class RawMaterialDialogTest : public testing::QmlFixture, public ::testing::WithParamInterface<DialogWidthRow> {};

TEST_P(RawMaterialDialogTest, WidthIsTheFrameLessTenUpTo400)
{
    // The dialog takes the whole area, so the two 40-px insets are added back to the row's frame
    // width: a frame of 380 needs an area of 460.
    const auto dialog = create("import QtQuick\nimport Tavrimo\nRawMaterialDialog { areaWidth: "
                               + QByteArray::number(GetParam().frameWidth + 80) + "; areaHeight: 600; title: \"Т\" }");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("surfaceWidth").toDouble(), GetParam().surfaceWidth);
}

// The values 400 and 401 stand on either side of the step. The cast to int keeps the test name
// valid: std::to_string of a double would give "380.000000", and googletest does not accept a dot
// in a name.
INSTANTIATE_TEST_SUITE_P(Widths, RawMaterialDialogTest,
                         ::testing::Values(DialogWidthRow{380, 370}, DialogWidthRow{400, 390}, DialogWidthRow{401, 400},
                                           DialogWidthRow{900, 400}),
                         [](const auto &info) { return "frame" + std::to_string(int(info.param.frameWidth)); });

// A sentence with a link wraps between words within its width; its lines start at the left, or with `centred`
// have the same room on both sides (up to the space a line's last word carries).
TEST_F(KitTest, LinkedSentenceWrapsBetweenWordsAndCentresItsLines)
{
    for (const bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "centred" : "from the left");
        const auto made = create(QByteArray("import QtQuick\nimport Tavrimo\nLinkedSentence { width: 400; centred: ")
                                 + (centred ? "true" : "false")
                                 + "\nparts: [{ text: \"Нажмите \" }, { text: \"войти\", link: \"signIn\" },"
                                   " { text: \", если у вас уже есть аккаунт.\" }] }");
        // qobject_cast passes a null pointer through, so the assertion below covers both a failed
        // creation and a root that is not an Item.
        auto *sentence = qobject_cast<QQuickItem *>(made.get());
        ASSERT_TRUE(sentence);
        // The same item is resized from 400 to 120, so the second pass also shows that the
        // sentence lays itself out again when its width changes.
        for (const qreal width : {400.0, 120.0}) {
            sentence->setWidth(width);
            // Each line's left and right edge, by its top.
            std::map<qreal, std::pair<qreal, qreal>> lines;
            // A Repeater is an Item too and sits among the pieces it makes. Counted as a piece,
            // its own position would distort the edges of a line.
            for (QQuickItem *piece : sentence->childItems()) {
                if (piece->inherits("QQuickRepeater"))
                    continue;
                // The first piece at a given top inserts its own edges; a later one finds that
                // entry and widens it below. Pieces from 0 to 70 and from 70 to 110 at one top
                // give the line {0, 110}. This needs pieces of one line to have exactly the same
                // y.
                auto [at, added] = lines.try_emplace(piece->y(), piece->x(), piece->x() + piece->width());
                at->second = {std::min(at->second.first, piece->x()),
                              std::max(at->second.second, piece->x() + piece->width())};
            }
            // Compares two booleans: at 400 there must be a single line, at 120 more than one.
            EXPECT_EQ(lines.size() > 1, width < 200) << width;
            qreal bottom = 0;
            for (const auto &[top, edges] : lines) {
                // Half a pixel of overrun is tolerated, since text widths are fractional.
                EXPECT_LE(edges.second, width + 0.5) << "a line runs over at " << top;
                // The room on the left is the line's left edge, on the right the width less its
                // right edge. At width 120 a line from 10 to 108 has 10 and 12, which is within
                // the 3 px allowed.
                if (centred)
                    EXPECT_NEAR(edges.first, width - edges.second, 3) << "line at " << top;
                else
                    EXPECT_EQ(edges.first, 0) << "line at " << top;
                // The map is ordered by top, so after the loop this holds the top of the lowest
                // line.
                bottom = top;
            }
            // The implicit height must reach past the top of the last line; a height that left
            // that line out would fail here.
            EXPECT_GT(sentence->implicitHeight(), bottom);
        }
    }
}

TEST_F(KitTest, TableSectionPadsAndDividesOnlyFromTwoRows)
{
    const QByteArray row = "Component { Item { implicitHeight: 50 } }";
    const auto one = create("import QtQuick\nimport Tavrimo\nTableSection { width: 400; rows: [" + row + "] }");
    const auto two =
        create("import QtQuick\nimport Tavrimo\nTableSection { width: 400; rows: [" + row + ", " + row + "] }");
    ASSERT_TRUE(one && two);
    // One row: the row and the card's 1-px border; two rows: 4 px above and below and a 1-px divider.
    EXPECT_EQ(one->property("implicitHeight").toDouble(), 50 + 2);
    // The sum is 111. Its last 2 is the same pair of border lines as in the one-row case, so a
    // second row costs more than its own 50 px: the padding and the divider come with it.
    EXPECT_EQ(two->property("implicitHeight").toDouble(), 4 + 50 + 1 + 50 + 4 + 2);
}

TEST_F(KitTest, FadingScrollFadesOnlyWhereMoreContentLies)
{
    // Content of 100 fits in a height of 300, so there is no fade at either end, even though
    // fadeAtStart is on.
    const auto fits =
        create("import QtQuick\nimport Tavrimo\nFadingScroll { width: 200; height: 300; fadeAtStart: true\n"
               "Item { height: 100 } }");
    ASSERT_TRUE(fits);
    EXPECT_FALSE(fits->property("showStartFade").toBool());
    EXPECT_FALSE(fits->property("showEndFade").toBool());

    const auto tall =
        create("import QtQuick\nimport Tavrimo\nFadingScroll { width: 200; height: 300; fadeAtStart: true\n"
               "Item { height: 1000 } }");
    ASSERT_TRUE(tall);
    // At contentY 0 nothing lies above the view, so only the end fades.
    EXPECT_FALSE(tall->property("showStartFade").toBool());
    EXPECT_TRUE(tall->property("showEndFade").toBool());
    // 700 is the furthest scroll position, 1000 of content less 300 of view. Nothing is left
    // below, so the two fades change places.
    tall->setProperty("contentY", 700);
    EXPECT_TRUE(tall->property("showStartFade").toBool());
    EXPECT_FALSE(tall->property("showEndFade").toBool());
}

TEST_F(KitTest, LazyIndexedStackBuildsPagesOnFirstVisitAndKeepsThem)
{
    // Each page adds its number to `built` when it completes, so the list gives the order of
    // building and would show a page built twice. Page 0 also leaves a reference to itself in
    // `first` for the identity check.
    const auto stack = create(R"(
        import QtQuick
        import Tavrimo
        LazyIndexedStack {
            id: stack
            property var built: []
            property Item first: null
            width: 100; height: 100
            pages: [
                Component { Item { property int visits: 0; Component.onCompleted: { stack.first = this; stack.built = stack.built.concat([0]) } } },
                Component { Item { Component.onCompleted: stack.built = stack.built.concat([1]) } },
                Component { Item { Component.onCompleted: stack.built = stack.built.concat([2]) } }
            ]
        })");
    ASSERT_TRUE(stack);
    // No index is set in the source, and page 0 is built already on creation, the other two not.
    EXPECT_EQ(stack->property("built").toList(), QVariantList{0});
    QObject *first = stack->property("first").value<QObject *>();
    ASSERT_NE(first, nullptr);
    // A mark on the living page: a page built anew would start again with 0 visits.
    first->setProperty("visits", 7);

    stack->setProperty("index", 1);
    stack->setProperty("index", 0);
    // Coming back to page 0 must not append a second 0. The parentheses around the list are needed
    // because the preprocessor would otherwise split the macro's arguments at the comma inside the
    // braces.
    EXPECT_EQ(stack->property("built").toList(), (QVariantList{0, 1}));
    // Page 2 was never current, so it was never built; page 0 is the same, state and all.
    EXPECT_EQ(stack->property("first").value<QObject *>(), first);
    EXPECT_EQ(first->property("visits").toInt(), 7);
}

TEST_F(KitTest, ListViewEndsPutTheHeaderItemAboveTheRowsAndTheGapBelow)
{
    // The header's height is bound to headerHeight on the list, so the test can change it later
    // through one property. The alias exposes the header item itself, to be told apart from the
    // slot that the ListView creates for it.
    const auto list = create(R"(
        pragma ComponentBehavior: Bound
        import QtQuick
        import Tavrimo
        ListView {
            id: list
            property real headerHeight: 40
            property alias headerContent: ends.header
            width: 100; height: 100
            model: 20
            header: ends.headerSlot
            footer: ends.footerSlot
            delegate: Item { width: 100; height: 10 }
            ListViewEnds {
                id: ends
                footerHeight: 24
                header: Rectangle { width: list.width; height: list.headerHeight }
            }
        })");
    ASSERT_TRUE(list);
    auto *view = qobject_cast<QQuickItem *>(list.get());
    auto *header = list->property("headerContent").value<QQuickItem *>();
    auto *headerSlot = list->property("headerItem").value<QQuickItem *>();
    ASSERT_TRUE(header && headerSlot);
    // The header item is not copied into the list: it becomes a child of the slot that the
    // ListView made from headerSlot.
    EXPECT_EQ(header->parentItem(), headerSlot);
    // The list opens on its header, and the header's height moves the rows.
    EXPECT_EQ(view->property("contentY").toDouble(), -40);
    // Header 40, twenty rows of 10 and a footer gap of 24 make 264. With the header at 60 below,
    // the sum becomes 284.
    EXPECT_EQ(view->property("contentHeight").toDouble(), 40 + 20 * 10 + 24);
    list->setProperty("headerHeight", 60);
    EXPECT_EQ(headerSlot->height(), 60);
    EXPECT_EQ(view->property("contentHeight").toDouble(), 60 + 20 * 10 + 24);
}

TEST_F(KitTest, AfterRouteTransitionWithoutAnEntryAnimationFiresOnce)
{
    // The item is created alone, with no page or entry animation around it, so completion must
    // come without a transition to wait for.
    const auto view = create(R"(
        import QtQuick
        import Tavrimo
        AfterRouteTransition {
            property int completions: 0
            onCompleted: completions += 1
        })");
    ASSERT_TRUE(view);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return view->property("completions").toInt() == 1; }, testing_support::kSettleTimeoutMs));
    // A second firing would come from calls queued by the first.
    QCoreApplication::processEvents();
    // Still one after the queued events have run; the wait above would also have been satisfied by
    // the first of two firings.
    EXPECT_EQ(view->property("completions").toInt(), 1);
}

TEST_F(KitTest, CollapsableSectionReversesFromWhereItStands)
{
    const auto section = create("import QtQuick\nimport Tavrimo\nCollapsableSection { width: 100; expanded: true\n"
                                "Item { width: 100; height: 200 } }");
    ASSERT_TRUE(section);
    // Created expanded, the section stands at 1 at once and does not animate open.
    EXPECT_EQ(section->property("progress").toDouble(), 1);

    section->setProperty("expanded", false);
    const auto progress = [&] { return section->property("progress").toDouble(); };
    // Anywhere on its way: a loaded machine may skip a narrower window between two looks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress() > 0 && progress() < 1; }, 1000));
    // Taken as the animation stands, since its exact value depends on timing. What follows is
    // compared with this value, not with a fixed number.
    const double midway = progress();

    section->setProperty("expanded", true);
    // Waits for the first movement after the reversal. Without it the next check would compare
    // midway with itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress() != midway; }, testing_support::kSettleTimeoutMs));

    // The first step must go up. From a midway of 0.6, a restart from 0 or a further step of
    // closing would give less than 0.6 here.
    EXPECT_GE(progress(), midway);

    EXPECT_TRUE(QTest::qWaitFor([&] { return progress() == 1; }, 1000));
}

TEST_F(KitTest, DisabledFilledButtonShowsTheDisabledFill)
{
    // The light colours must be in place before the button is created and compared. The switch
    // test passes true as the first argument and waits for the dark ones.
    themeAccessor()->setTheme(AppThemeBuilder::build(false, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return themeAccessor()->colors() == AppColors::light(); }, 1000));
    const auto button = create("import QtQuick\nimport Tavrimo\nTvButton { title: \"Начать\"; enabled: false }");
    ASSERT_TRUE(button);
    auto *background = button->property("background").value<QObject *>();
    EXPECT_EQ(background->property("color").value<QColor>(), AppColors::light().background.disabled);
    // With neither size nor minWidth given, the button takes its default size of 260 by 44,
    // disabled or not.
    EXPECT_EQ(button->property("height").toDouble(), 44);
    EXPECT_EQ(button->property("width").toDouble(), 260);
}

// A button that may be narrower than 260 (the sidebar's streak button) still takes the width of its title.
TEST_F(KitTest, ButtonWithoutAMinimumWidthFitsItsTitle)
{
    // Runs once without an icon and once with one, because an icon takes room that must be added
    // to the width and not taken from the title.
    for (const QByteArray icon : {QByteArray(), QByteArray("; iconSource: \"qrc:/assets/icons/check.svg\"")}) {
        const auto button =
            create("import QtQuick\nimport Tavrimo\nTvButton { minWidth: 0; title: \"5 дней\"" + icon + " }");
        ASSERT_TRUE(button);
        QQuickItem *title = nullptr;
        // Other items in the button may carry the same text. A valid `truncated` property picks
        // out the one that draws it, since property() returns an invalid QVariant for a name the
        // object lacks.
        for (QQuickItem *item : button->findChildren<QQuickItem *>())
            if (item->property("text").toString() == QStringLiteral("5 дней") && item->property("truncated").isValid())
                title = item;
        ASSERT_TRUE(title);
        EXPECT_FALSE(title->property("truncated").toBool()) << icon.constData();
        // The width must hold the title and 32 px around it, and 32 more with an icon. A title 60
        // wide needs at least 92 without the icon and 124 with it.
        EXPECT_GE(button->property("width").toDouble(), title->implicitWidth() + 32 + (icon.isEmpty() ? 0 : 32));
    }
}

TEST_F(KitTest, LongDialogActionsShareTheSurfaceAndElide)
{
    // Nothing lays out the dialog here, so it is bound to its own implicit size; the margins below
    // are measured against that width.
    const auto dialog =
        create("import QtQuick\nimport Tavrimo\nMaterialDialog { areaWidth: 800; areaHeight: 600\n"
               "width: implicitWidth; height: implicitHeight; title: \"Сбросить прогресс?\"\nactions: [\n"
               "DialogActionButton { title: \"Оставить всё как есть и вернуться к курсу\" },\n"
               "DialogActionButton { title: \"Сбросить прогресс по всему курсу\" } ] }");
    ASSERT_TRUE(dialog);
    auto *surface = qobject_cast<QQuickItem *>(dialog.get());
    bool elided = false;
    int actions = 0;
    for (QQuickItem *item : surface->findChildren<QQuickItem *>()) {
        // Both action titles contain this string and the dialog's own title does not, so it
        // selects just the two buttons. Items without a title property give an empty string and
        // are skipped.
        if (!item->property("title").toString().contains(QStringLiteral("курс")))
            continue;
        ++actions;
        // The buttons may be nested at some depth, so their edges are mapped into the dialog's
        // coordinates before they are compared with its 24-px margins.
        const QRectF shown = item->mapRectToItem(surface, QRectF(0, 0, item->width(), item->height()));
        EXPECT_GE(shown.left(), 24);
        EXPECT_LE(shown.right(), surface->width() - 24);
        for (QQuickItem *text : item->childItems())
            elided = elided || text->property("truncated").toBool();
    }
    // Guards the loop above: if a button were not found, its margin checks would simply not run.
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(elided);
}

// Fixture for tests that need real input events or drawn frames, which only a window on screen can
// take.
class PointerKitTest : public testing::QmlFixture {
protected:
    // The item's source is pasted inside the Window, so its handlers can write `taps` and `last`
    // by their bare names. Returns null if the source does not load, so callers assert on the
    // result first. Otherwise it waits for exposure, so that events and grabs reach a window that
    // is shown.
    std::unique_ptr<QObject> inWindow(const QByteArray &item)
    {
        auto window = create("import QtQuick\nimport Tavrimo\nWindow { width: 300; height: 200; visible: true\n"
                             "property int taps: 0\nproperty var last: null\n"
                             + item + " }");
        if (window)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(window.get())));
        return window;
    }
};

TEST_F(PointerKitTest, TextButtonPressedThenDraggedOffDoesNotTap)
{
    const auto window = inWindow("TvTextButton { objectName: \"button\"; x: 0; y: 0; width: 100; height: 44; title: "
                                 "\"Далее\"; onTapped: taps += 1 }");
    ASSERT_TRUE(window);
    auto *quickWindow = qobject_cast<QWindow *>(window.get());
    QObject *button = window->findChild<QObject *>(QStringLiteral("button"));

    // (50, 22) is the middle of the 100 by 44 button. The later point (250, 150) is outside the
    // button but still inside the 300 by 200 window.
    QTest::mousePress(quickWindow, Qt::LeftButton, {}, QPoint(50, 22));
    EXPECT_TRUE(button->property("pressed").toBool());
    QTest::mouseMove(quickWindow, QPoint(250, 150));
    EXPECT_FALSE(button->property("pressed").toBool());
    QTest::mouseRelease(quickWindow, Qt::LeftButton, {}, QPoint(250, 150));
    EXPECT_EQ(window->property("taps").toInt(), 0);

    // A plain click afterwards must count. This shows that the handler is connected, so the 0
    // above means something, and that the abandoned press left the button usable.
    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, QPoint(50, 22));
    EXPECT_EQ(window->property("taps").toInt(), 1);
}

TEST_F(PointerKitTest, RadioTileChoosesItsValueOrClearsTheChosenOne)
{
    const auto window = inWindow("MaterialDialogRadioTile { objectName: \"tile\"; width: 300; label: \"Тёмная\";"
                                 " value: 2; groupValue: 1; onChanged: v => { taps += 1; last = v } }");
    ASSERT_TRUE(window);
    auto *quickWindow = qobject_cast<QWindow *>(window.get());

    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, QPoint(150, 24));
    EXPECT_EQ(window->property("last").toInt(), 2);

    // The handler only records the value, so the test itself makes the tile the chosen one before
    // the second click.
    window->findChild<QObject *>(QStringLiteral("tile"))->setProperty("groupValue", 2);
    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, QPoint(150, 24));
    EXPECT_EQ(window->property("taps").toInt(), 2);
    // Clicking the chosen tile reports undefined, which reads as an invalid QVariant. The 2 left
    // by the first click would still be valid, so this shows that the value was replaced.
    EXPECT_FALSE(window->property("last").isValid());
}

TEST_F(PointerKitTest, CheckboxTileFlipsTheValue)
{
    const auto window = inWindow("MaterialDialogCheckboxTile { width: 300; label: \"Звук\"; value: true;"
                                 " onChanged: v => { taps += 1; last = v } }");
    ASSERT_TRUE(window);
    QTest::mouseClick(qobject_cast<QWindow *>(window.get()), Qt::LeftButton, {}, QPoint(40, 24));
    // The count matters for the next check: `last` starts as null, which also reads as false, so
    // only the count shows that the handler ran.
    EXPECT_EQ(window->property("taps").toInt(), 1);
    EXPECT_EQ(window->property("last").toBool(), false);
}

// A spinner made slice by slice (as an incremental loader makes a page's heavy part, also under a restored
// quiz) turns from the first frame drawn between two slices: its turning must never reach into a part of it
// that is not made yet (that crashed the render thread in the scene graph's synchronisation).
TEST_F(PointerKitTest, ASpinnerMadeSliceBySliceDrawsAFrameBetweenEverySlice)
{
    testing::StepwiseIncubation incubation;
    // Must be set before the window is created, so that the asynchronous Loader hands its spinner
    // to this controller and the spinner advances only as the loop below drives it.
    engine.setIncubationController(&incubation);
    const auto window = inWindow("Loader { objectName: \"loader\"; width: 32; height: 32; asynchronous: true\n"
                                 "sourceComponent: Spinner {} }");
    ASSERT_TRUE(window);
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    int slices = 0;
    while (incubation.incubatingObjectCount() > 0) {
        // A budget of 0 ms ends the call after a small piece of work, which leaves the spinner
        // partly made for the frame that follows.
        incubation.incubateFor(0);
        ++slices;
        // A frame, synchronised with the scene as it stands between two slices.
        quickWindow->grabWindow();
    }
    // With only one or two slices there would be hardly a half-made state to draw, and the test
    // would pass without testing anything.
    EXPECT_GT(slices, 2) << "the spinner was made in one go";
    const QObject *spinner =
        window->findChild<QObject *>(QStringLiteral("loader"))->property("item").value<QObject *>();
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->property("visible").toBool());
}

struct WebLoadRow {
    const char *name;
    // What the web view tells the line, in order: "start", "stop", "fail", or a reported progress.
    QByteArrayList reports;
    // Expected state after the last report; steps in between are not checked.
    bool loading;
    int progress;
};

// The line grows with the page's loading, never back during one load, and shows only while a page loads.
TEST_F(KitTest, WebProgressLineFollowsTheLoadAndNeverGoesBack)
{
    // A start resets the progress to 0, a stop sets it to 100, and a failure leaves it where it
    // was. So "start", "90", "stop", "start", "20" ends at 20, although 20 is lower than the 90
    // and the 100 before it.
    const WebLoadRow rows[] = {
        {"a report lower than the last", {"start", "80", "60"}, true, 80},
        {"reports that grow", {"start", "30", "70"}, true, 70},
        {"a report with no load under way", {"60"}, false, 0},
        {"a load done", {"start", "40", "stop"}, false, 100},
        {"a report after the load was done", {"start", "40", "stop", "60"}, false, 100},
        {"a load that failed", {"start", "40", "fail"}, false, 40},
        {"the next load starts from nothing", {"start", "90", "stop", "start", "20"}, true, 20},
    };
    for (const WebLoadRow &row : rows) {
        SCOPED_TRACE(row.name);
        // A new line for each row, so no progress is carried over from the row before.
        const auto line = create("import QtQuick\nimport Tavrimo\nWebProgressLine { width: 400 }");
        ASSERT_TRUE(line);
        for (const QByteArray &report : row.reports) {
            // toInt() clears the flag for a word such as "start", which separates the named events
            // from the progress numbers in one list.
            bool isNumber = false;
            const int progress = report.toInt(&isNumber);
            if (isNumber)
                QMetaObject::invokeMethod(line.get(), "progressReported", Q_ARG(QVariant, progress));
            else
                QMetaObject::invokeMethod(line.get(),
                                          report == "start"      ? "loadStarted"
                                              : report == "stop" ? "loadStopped"
                                                                 : "loadFailed");
        }
        EXPECT_EQ(line->property("isLoading").toBool(), row.loading);
        EXPECT_EQ(line->property("progress").toInt(), row.progress);
        const auto *bar = line->findChild<QQuickItem *>(QStringLiteral("progressLineBar"));
        ASSERT_TRUE(bar);
        // The line is 400 wide, so one percent is 4 px: a progress of 80 gives 320. It is read
        // without waiting, so the width must follow the progress at once.
        EXPECT_EQ(bar->width(), 4 * row.progress);
        EXPECT_EQ(bar->height(), 2);
        EXPECT_EQ(bar->property("color").value<QColor>(), themeAccessor()->colors().accent);
        // Unlike the width, the opacity may take time to reach its end value, so it is awaited.
        EXPECT_TRUE(QTest::qWaitFor([&] { return line->property("opacity").toDouble() == (row.loading ? 1 : 0); },
                                    testing_support::kSettleTimeoutMs))
            << "opacity " << line->property("opacity").toDouble();
    }
}

// One state of the switch with the two colours it must show; the name also becomes the suffix of
// the test's name.
struct SwitchRow {
    const char *name;
    bool checked;
    bool enabled;
    QColor track;
    QColor thumb;
};

// Scales the colour's own alpha instead of replacing it, so a colour that is already translucent
// gets fainter still: 0.5 faded by 0.5 gives 0.25.
QColor fadedSwitchColor(QColor color, double alpha)
{
    color.setAlphaF(color.alphaF() * alpha);
    return color;
}

class TvSwitchTest : public testing::QmlFixture, public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(TvSwitchTest, TrackAndThumbFollowTheState)
{
    themeAccessor()->setTheme(AppThemeBuilder::build(true, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return themeAccessor()->colors() == AppColors::dark(); }, 1000));
    const SwitchRow row = GetParam();
    const auto toggle =
        create("import QtQuick\nimport Tavrimo\nTvSwitch { checked: " + QByteArray(row.checked ? "true" : "false")
               + "; enabled: " + QByteArray(row.enabled ? "true" : "false") + " }");
    ASSERT_TRUE(toggle);
    // Compares channel by channel with a tolerance of 0.01, about two and a half steps of 255,
    // because alpha values that were multiplied and rounded need not match exactly.
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.redF() - b.redF()) < 0.01 && std::abs(a.greenF() - b.greenF()) < 0.01
            && std::abs(a.blueF() - b.blueF()) < 0.01 && std::abs(a.alphaF() - b.alphaF()) < 0.01;
    };
    EXPECT_TRUE(near(toggle->property("trackColor").value<QColor>(), row.track)) << row.name;
    EXPECT_TRUE(near(toggle->property("thumbColor").value<QColor>(), row.thumb)) << row.name;
}

// The rows below are written outside any test body, so they need a name at namespace scope,
// declared before them.
const AppColors &dark = AppColors::dark();

// The disabled row is checked as well, yet expects the faded divider colour and not the accent:
// being disabled takes precedence over being on.
INSTANTIATE_TEST_SUITE_P(States, TvSwitchTest,
                         ::testing::Values(SwitchRow{"on", true, true, dark.accent, Qt::white},
                                           SwitchRow{"off", false, true, dark.background.card, dark.additional.beige},
                                           SwitchRow{"disabled", true, false,
                                                     fadedSwitchColor(dark.background.divider, 0.5),
                                                     fadedSwitchColor(dark.additional.beige, 0.38)}),
                         [](const ::testing::TestParamInfo<SwitchRow> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrimo

#include "support/qml_fixture.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QTest>

namespace tavrimo {
namespace {

void collect(QQuickItem *item, const QByteArray &typeName, QList<QQuickItem *> &found)
{
    // A hidden item ends the walk for its whole subtree, so nothing below it is reported.
    if (!item->isVisible())
        return;
    // The engine names a type defined in a QML file by its name plus "_QMLTYPE" and a number.
    // Including the suffix keeps "TvText" from also matching a type whose name merely begins that
    // way.
    if (QByteArray(item->metaObject()->className()).startsWith(typeName + "_QMLTYPE"))
        found.append(item);
    // The walk goes on below a match too, so nested items of the same type are found.
    for (QQuickItem *child : item->childItems())
        collect(child, typeName, found);
}

// Visible items whose QML type is `typeName`, in the order of the visual tree.
QList<QQuickItem *> shown(QObject *window, const char *typeName)
{
    QList<QQuickItem *> found;
    // Expects a QQuickWindow; the walk starts at its content item, which is the root of the visual
    // tree.
    collect(qobject_cast<QQuickWindow *>(window)->contentItem(), typeName, found);
    return found;
}

// Stands for the navigator's route view: what a page learns about the route it is shown in.
QByteArray routeHost(bool canPop)
{
    // The returned text closes the route object but leaves the outer Item open. The caller puts
    // the page inside it and adds the closing brace. `backs` counts the calls to goBack(), so a
    // test can see that a button reached the route.
    return "Item { anchors.fill: parent; readonly property bool isRouteHost: true\n"
           "readonly property real pageShift: 0; readonly property real sharedElementOpacity: 1\n"
           "property QtObject route: QtObject { objectName: \"route\"; property bool canPop: "
        + QByteArray(canPop ? "true" : "false") + "; property int backs: 0; function goBack() { backs += 1 } }\n";
}

class LargeLayoutScaffoldTest : public testing::QmlFixture {
protected:
    std::unique_ptr<QObject> scaffold(const QByteArray &members, bool canPop = false, int width = 1000,
                                      int height = 700)
    {
        // The three braces at the end close the scaffold, the route host and the window, in this
        // order. `members` is pasted into the scaffold's body, so it may hold property bindings as
        // well as child objects.
        return create("import QtQuick\nimport Tavrimo\nWindow { width: " + QByteArray::number(width)
                      + "; height: " + QByteArray::number(height)
                      + "; visible: true\nproperty alias scaffold: scaffold\n" + routeHost(canPop)
                      + "LargeLayoutScaffold { id: scaffold; anchors.fill: parent\n" + members + "\n} } }");
    }

    static QObject *scaffoldOf(const std::unique_ptr<QObject> &window)
    {
        // Reads the alias declared on the window, which avoids giving the scaffold an objectName.
        return window->property("scaffold").value<QObject *>();
    }
};

struct HeaderRow {
    const char *name;
    QByteArray members;
    bool showsHeader;
    // In the rows below a title gives 80. A 48 high bottom part without a title gives 128, so the
    // 80 of the bar count even when no title is set.
    double bodyTopPadding;
};

// Joins the QML fixture with the parameter interface, so that TEST_P bodies can call scaffold()
// and GetParam() alike.
class LargeLayoutHeaderTest : public LargeLayoutScaffoldTest, public ::testing::WithParamInterface<HeaderRow> {};

TEST_P(LargeLayoutHeaderTest, BodyStartsBelowTheHeader)
{
    const auto window = scaffold(GetParam().members);
    ASSERT_TRUE(window);
    QObject *page = scaffoldOf(window);
    EXPECT_EQ(page->property("showsHeader").toBool(), GetParam().showsHeader);
    EXPECT_EQ(page->property("bodyTopPadding").toDouble(), GetParam().bodyTopPadding);
    EXPECT_EQ(page->property("bodyLeftPadding").toDouble(), 32);
    EXPECT_EQ(page->property("bodyRightPadding").toDouble(), 32);
}

INSTANTIATE_TEST_SUITE_P(Headers, LargeLayoutHeaderTest,
                         ::testing::Values(HeaderRow{"none", "", false, 0},
                                           HeaderRow{"title", "title: \"Тесты\"", true, 80},
                                           HeaderRow{"tabBar", "headerBottom: Item { implicitHeight: 48 }", true, 128}),
                         [](const ::testing::TestParamInfo<HeaderRow> &info) { return std::string(info.param.name); });

TEST_F(LargeLayoutScaffoldTest, NestedScaffoldAddsNoSecondMargin)
{
    const auto window =
        scaffold("title: \"Внешний\"\nLargeLayoutScaffold { objectName: \"inner\"; anchors.fill: parent;"
                 " title: \"Внутренний\" }");
    ASSERT_TRUE(window);
    QObject *inner = window->findChild<QObject *>(QStringLiteral("inner"));
    ASSERT_NE(inner, nullptr);
    // The inner scaffold reports the same 32 as a lone one, not a doubled 64.
    EXPECT_EQ(inner->property("bodyLeftPadding").toDouble(), 32);
    EXPECT_EQ(inner->property("bodyRightPadding").toDouble(), 32);
}

struct LeadingRow {
    const char *name;
    bool canPop;
    QByteArray members;
    // Counted among visible items by type, while the marker counts below go by object name.
    int closeButtons;
    int leadingMarkers;
    int actionMarkers;
    int trailingMarkers;
};

class LargeLayoutButtonsTest : public LargeLayoutScaffoldTest, public ::testing::WithParamInterface<LeadingRow> {};

TEST_P(LargeLayoutButtonsTest, HeaderShowsTheRightButtons)
{
    const LeadingRow row = GetParam();
    const auto window = scaffold("title: \"Экран\"\n" + row.members, row.canPop);
    ASSERT_TRUE(window);
    EXPECT_EQ(shown(window.get(), "DefaultCloseButton").size(), row.closeButtons);
    // findChildren ignores visibility, so an expected 0 asks for more than a hidden marker: the
    // object must be absent from the window's object tree.
    EXPECT_EQ(window->findChildren<QQuickItem *>(QStringLiteral("leading")).size(), row.leadingMarkers);
    EXPECT_EQ(window->findChildren<QQuickItem *>(QStringLiteral("action")).size(), row.actionMarkers);
    EXPECT_EQ(window->findChildren<QQuickItem *>(QStringLiteral("trailing")).size(), row.trailingMarkers);
}

// Each marker ends in a newline, so several can be joined into one list of members.
const QByteArray leading = "leading: Item { objectName: \"leading\" }\n";
const QByteArray action = "action: Item { objectName: \"action\" }\n";
const QByteArray trailing = "trailing: Item { objectName: \"trailing\" }\n";

// A leading item of the page's own replaces the close button even where the route can pop. A
// trailing item changes the rule: in "actionAndTrailing" the page's leading item and action both
// disappear and the default close button is back. Without a trailing item, "actionOnly" shows its
// action.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LargeLayoutButtonsTest,
    ::testing::Values(LeadingRow{"firstRoute", false, "", 0, 0, 0, 0}, LeadingRow{"canPop", true, "", 1, 0, 0, 0},
                      LeadingRow{"ownLeading", true, leading, 0, 1, 0, 0},
                      LeadingRow{"ownLeadingOnFirstRoute", false, leading, 0, 1, 0, 0},
                      LeadingRow{"actionAndTrailing", true, leading + action + trailing, 1, 0, 0, 1},
                      LeadingRow{"actionOnly", false, action, 0, 0, 1, 0}),
    [](const ::testing::TestParamInfo<LeadingRow> &info) { return std::string(info.param.name); });

TEST_F(LargeLayoutScaffoldTest, BackButtonAsksTheRouteToGoBack)
{
    const auto window = scaffold("title: \"Экран\"", true);
    ASSERT_TRUE(window);
    const QList<QQuickItem *> buttons = shown(window.get(), "DefaultCloseButton");
    ASSERT_EQ(buttons.size(), 1);
    // Emits the signal directly instead of clicking, so this tests the connection from button to
    // route and not the button's mouse area.
    QMetaObject::invokeMethod(buttons[0], "clicked");
    EXPECT_EQ(window->findChild<QObject *>(QStringLiteral("route"))->property("backs").toInt(), 1);
}

// With the sidebar, a long title and the search pill at the smallest window, the pill gives way
// and the title elides; nothing runs past the header.
TEST_F(LargeLayoutScaffoldTest, SearchPillShrinksAndTheTitleElidesAt800x600)
{
    const auto window =
        scaffold("title: \"Кардиология и функциональная диагностика для врачей\"\n"
                 "trailing: LargeSearchPill { objectName: \"pill\" }\n"
                 "navigation: NavigationDescription { destinations: [{ icon: \"\", label: \"Тесты\" }] }",
                 true, 800, 600);
    ASSERT_TRUE(window);
    // The header lays its row out when a frame is drawn.
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    ASSERT_TRUE(quickWindow && QTest::qWaitForWindowExposed(quickWindow) && testing_support::nextFrame(*quickWindow));

    auto *pill = window->findChild<QQuickItem *>(QStringLiteral("pill"));
    auto *header = window->findChild<QQuickItem *>(QStringLiteral("headerBackground"));
    ASSERT_TRUE(pill && header);
    // Pill and header have different parents, so both rectangles are mapped to the scene before
    // their edges are compared.
    const QRectF headerRect = header->mapRectToScene(QRectF(0, 0, header->width(), header->height()));
    const QRectF pillRect = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
    EXPECT_LE(pillRect.right(), headerRect.right() - 16);
    // The pill has to give up width, but not below 200, so that the title cannot push it away
    // altogether.
    EXPECT_LT(pill->width(), 420);
    EXPECT_GE(pill->width(), 200);

    QQuickItem *title = nullptr;
    for (QQuickItem *text : shown(window.get(), "TvText")) {
        if (text->property("text").toString().startsWith(QStringLiteral("Кардиология")))
            title = text;
    }
    ASSERT_TRUE(title);
    // Both checks are needed: the title is cut short, yet it keeps at least 100 and is not
    // squeezed out by the pill.
    EXPECT_GE(title->width(), 100);
    EXPECT_TRUE(title->property("truncated").toBool());
}

TEST_F(LargeLayoutScaffoldTest, SidebarItemsTakeTabInOrderAndArePressedWithSpaceOrEnter)
{
    const auto window =
        scaffold("title: \"Экран\"\nnavigation: NavigationDescription { objectName: \"nav\"\n"
                 "property string picked\nonDestinationSelected: index => picked += index\n"
                 "destinations: [{ icon: \"\", label: \"Тесты\" }, { icon: \"\", label: \"Профиль\" }] }");
    ASSERT_TRUE(window);
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindow));
    QObject *nav = window->findChild<QObject *>(QStringLiteral("nav"));

    // The first Tab in a new window must land on the first destination. The focus is read before
    // the press, since selecting may change the page.
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    EXPECT_EQ(quickWindow->activeFocusItem()->property("accessibleName").toString(), QStringLiteral("Тесты"));
    QTest::keyClick(quickWindow, Qt::Key_Space);
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    EXPECT_EQ(quickWindow->activeFocusItem()->property("accessibleName").toString(), QStringLiteral("Профиль"));
    QTest::keyClick(quickWindow, Qt::Key_Return);

    // The handler appends the index to a string, so "01" proves the order and also that each key
    // press selected exactly once.
    EXPECT_EQ(nav->property("picked").toString(), QStringLiteral("01"));
}

TEST_F(LargeLayoutScaffoldTest, LongSidebarLabelElidesInsideItsItem)
{
    const auto window = scaffold("navigation: NavigationDescription { destinations: [{ icon: \"\", label: "
                                 "\"Клинические рекомендации и стандарты\" }] }");
    ASSERT_TRUE(window);
    const QList<QQuickItem *> items = shown(window.get(), "SidebarItem");
    QQuickItem *label = nullptr;
    // Keeps the current label unless this text matches, so after the loop it is the last match, or
    // null if there was none.
    for (QQuickItem *text : shown(window.get(), "TvText"))
        label = text->property("text").toString().startsWith(QStringLiteral("Клинические")) ? text : label;
    ASSERT_TRUE(label && items.size() == 1);
    EXPECT_TRUE(label->property("truncated").toBool());
    // Mapped into the sidebar item's own coordinates, so its right edge can be compared with the
    // item's width less the inset of 14.
    const QRectF shownLabel = label->mapRectToItem(items[0], QRectF(0, 0, label->width(), label->height()));
    EXPECT_LE(shownLabel.right(), items[0]->width() - 14);
}

TEST_F(LargeLayoutScaffoldTest, SidebarMarksOnlyAnExistingSelection)
{
    // Index 5 lies past the two destinations: neither item may be marked then, and the selection
    // must not be cut to the last one.
    for (int selected : {0, 1, 5}) {
        const auto window =
            scaffold("navigation: NavigationDescription { selectedIndex: " + QByteArray::number(selected)
                     + "; destinations: [{ icon: \"\", label: \"Тесты\" }, { icon: \"\", label: \"Профиль\" }] }");
        ASSERT_TRUE(window);
        const QList<QQuickItem *> items = shown(window.get(), "SidebarItem");
        ASSERT_EQ(items.size(), 2);
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->property("selected").toBool(), i == selected) << "selected " << selected;
    }
}

// Each frame draws the whole window again, which a machine without a GPU pays for: a tab switch is one frame.
TEST_F(LargeLayoutScaffoldTest, SidebarShowsAClickedSelectionInOneFrame)
{
    const auto window =
        scaffold("navigation: NavigationDescription { selectedIndex: 0\n"
                 "onDestinationSelected: index => selectedIndex = index\n"
                 "destinations: [{ icon: \"\", label: \"Тесты\" }, { icon: \"\", label: \"Профиль\" }] }");
    ASSERT_TRUE(window);
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindow));
    // Lets the window come to rest first. Frames still owed from its start would otherwise be
    // counted as caused by the click.
    ASSERT_TRUE(testing_support::settle(*quickWindow));
    const QList<QQuickItem *> items = shown(window.get(), "SidebarItem");
    ASSERT_EQ(items.size(), 2);
    QPoint centre;
    // The pointer is brought to the item before counting starts, because the hover effect draws a
    // frame of its own.
    ASSERT_TRUE(testing_support::pointAtCentre(*quickWindow, items[1], centre));
    // The hover's frame is drawn.
    ASSERT_TRUE(testing_support::nextFrame(*quickWindow));
    int frames = 0;
    // frameSwapped may be emitted on the render thread. Naming the window as context delivers the
    // call on the window's thread, so the plain int is touched by one thread alone.
    QObject::connect(quickWindow, &QQuickWindow::frameSwapped, quickWindow, [&frames] { ++frames; });

    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, centre);

    // Waits for the first frame after the click, then checks that it already belongs to the new
    // selection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; }));
    EXPECT_TRUE(items[1]->property("selected").toBool());
    // The expected result is the timeout: for 300 ms no second frame may come. An animated
    // selection would keep drawing and make this wait succeed.
    EXPECT_FALSE(QTest::qWaitFor([&] { return frames > 1; }, 300)) << "the window went on drawing";
}

class NativeScaffoldTest : public testing::QmlFixture {};

TEST_F(NativeScaffoldTest, AppBarOnlyWithATitleAndNoBackButtonOnTheFirstRoute)
{
    const auto bare = create("import QtQuick\nimport Tavrimo\nWindow { width: 400; height: 800; visible: true\n"
                             "NativeScaffold { objectName: \"page\"; anchors.fill: parent } }");
    ASSERT_TRUE(bare);
    // The flag is read from the scaffold itself; the window without a title serves as the
    // counterpart to the titled one below.
    EXPECT_FALSE(bare->findChild<QObject *>(QStringLiteral("page"))->property("showsAppBar").toBool());

    const auto titled = create("import QtQuick\nimport Tavrimo\nWindow { width: 400; height: 800; visible: true\n"
                               "NativeScaffold { anchors.fill: parent; title: \"Профиль\" } }");
    ASSERT_TRUE(titled);
    // No route host is placed round this page, so it finds no route that could be popped and must
    // do without the button.
    EXPECT_TRUE(shown(titled.get(), "DefaultCloseButton").isEmpty());
}

TEST_F(NativeScaffoldTest, BottomNavigationTakesTabInOrderAndItsLongLabelsElide)
{
    const auto window =
        create("import QtQuick\nimport Tavrimo\nWindow { width: 360; height: 640; visible: true\n"
               "NativeScaffold { anchors.fill: parent; navigation: NavigationDescription { objectName: \"nav\"\n"
               "property string picked\nonDestinationSelected: index => picked += index\n"
               "destinations: [{ icon: \"\", label: \"Тесты\" }, { icon: \"\", label: \"Клинические рекомендации\" },"
               " { icon: \"\", label: \"Профиль\" }] } } }");
    ASSERT_TRUE(window);
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindow));

    QStringList names;
    // Each destination is pressed with a different key: Space for the first, Return for the
    // second, and the keypad's Enter for the third. A key that does nothing would leave its digit
    // out of "012".
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(quickWindow, Qt::Key_Tab);
        // The name is noted after Tab and before the press, so it records where the focus went and
        // not what the selection did to it.
        names << quickWindow->activeFocusItem()->property("accessibleName").toString();
        QTest::keyClick(quickWindow, key);
    }
    EXPECT_EQ(
        names,
        (QStringList{QStringLiteral("Тесты"), QStringLiteral("Клинические рекомендации"), QStringLiteral("Профиль")}));
    EXPECT_EQ(window->findChild<QObject *>(QStringLiteral("nav"))->property("picked").toString(),
              QStringLiteral("012"));

    QQuickItem *longLabel = nullptr;
    for (QQuickItem *text : shown(window.get(), "TvText"))
        longLabel = text->property("text").toString().startsWith(QStringLiteral("Клинические")) ? text : longLabel;
    ASSERT_TRUE(longLabel);
    EXPECT_TRUE(longLabel->property("truncated").toBool());
    // Three destinations share the width of 360, so the long label may take at most 120 and must
    // not run into its neighbours.
    EXPECT_LE(longLabel->width(), quickWindow->width() / 3);
}

TEST_F(NativeScaffoldTest, TrailingReplacesTheActionAndBringsTheDefaultBackButton)
{
    const auto window =
        create("import QtQuick\nimport Tavrimo\nWindow { width: 400; height: 800; visible: true\n" + routeHost(true)
               + "NativeScaffold { anchors.fill: parent; title: \"Профиль\"\n" + leading + action + trailing + "} } }");
    ASSERT_TRUE(window);
    // The same rule as in the large layout: a trailing item removes the page's own leading item
    // and action, and the default button takes the leading place.
    EXPECT_EQ(shown(window.get(), "DefaultCloseButton").size(), 1);
    EXPECT_TRUE(window->findChildren<QQuickItem *>(QStringLiteral("leading")).isEmpty());
    EXPECT_TRUE(window->findChildren<QQuickItem *>(QStringLiteral("action")).isEmpty());
    EXPECT_EQ(window->findChildren<QQuickItem *>(QStringLiteral("trailing")).size(), 1);
}

} // namespace
} // namespace tavrimo

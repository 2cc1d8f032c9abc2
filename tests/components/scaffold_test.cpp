#include "support/qml_fixture.h"

#include <QQuickItem>

namespace tavrimo {
namespace {

void collect(QQuickItem *item, const QByteArray &typeName, QList<QQuickItem *> &found)
{
    if (!item->isVisible())
        return;
    if (QByteArray(item->metaObject()->className()).startsWith(typeName + "_QMLTYPE"))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, typeName, found);
}

// Visible items whose QML type is `typeName`, in the order of the visual tree.
QList<QQuickItem *> shown(QObject *window, const char *typeName)
{
    QList<QQuickItem *> found;
    collect(qobject_cast<QQuickWindow *>(window)->contentItem(), typeName, found);
    return found;
}

class LargeLayoutScaffoldTest : public testing::QmlFixture {
protected:
    std::unique_ptr<QObject> scaffold(const QByteArray &members)
    {
        return create("import QtQuick\nimport Tavrimo\nWindow { width: 1000; height: 700; visible: true\n"
                      "property alias scaffold: scaffold\nLargeLayoutScaffold { id: scaffold; anchors.fill: parent\n"
                      + members + "\n} }");
    }

    static QObject *scaffoldOf(const std::unique_ptr<QObject> &window)
    {
        return window->property("scaffold").value<QObject *>();
    }
};

struct HeaderRow {
    const char *name;
    QByteArray members;
    bool showsHeader;
    double bodyTopPadding;
};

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

INSTANTIATE_TEST_SUITE_P(
    Headers, LargeLayoutHeaderTest,
    ::testing::Values(HeaderRow{"none", "", false, 0}, HeaderRow{"title", "title: \"Тесты\"", true, 80},
                      HeaderRow{"tabBar", "headerBottom: Item { implicitHeight: 48 }", true, 128}),
    [](const ::testing::TestParamInfo<HeaderRow> &info) { return std::string(info.param.name); });

TEST_F(LargeLayoutScaffoldTest, NestedScaffoldAddsNoSecondMargin)
{
    const auto window = scaffold("title: \"Внешний\"\nLargeLayoutScaffold { objectName: \"inner\"; anchors.fill: parent;"
                                 " title: \"Внутренний\" }");
    ASSERT_TRUE(window);
    QObject *inner = window->findChild<QObject *>(QStringLiteral("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->property("bodyLeftPadding").toDouble(), 32);
    EXPECT_EQ(inner->property("bodyRightPadding").toDouble(), 32);
}

struct LeadingRow {
    const char *name;
    QByteArray members;
    int closeButtons;
    int leadingMarkers;
    int actionMarkers;
    int trailingMarkers;
};

class LargeLayoutButtonsTest : public LargeLayoutScaffoldTest, public ::testing::WithParamInterface<LeadingRow> {};

TEST_P(LargeLayoutButtonsTest, HeaderShowsTheRightButtons)
{
    const LeadingRow row = GetParam();
    const auto window = scaffold("title: \"Экран\"\n" + row.members);
    ASSERT_TRUE(window);
    EXPECT_EQ(shown(window.get(), "DefaultCloseButton").size(), row.closeButtons);
    EXPECT_EQ(window->findChildren<QQuickItem *>(QStringLiteral("leading")).size(), row.leadingMarkers);
    EXPECT_EQ(window->findChildren<QQuickItem *>(QStringLiteral("action")).size(), row.actionMarkers);
    EXPECT_EQ(window->findChildren<QQuickItem *>(QStringLiteral("trailing")).size(), row.trailingMarkers);
}

const QByteArray leading = "leading: Item { objectName: \"leading\" }\n";
const QByteArray action = "action: Item { objectName: \"action\" }\n";
const QByteArray trailing = "trailing: Item { objectName: \"trailing\" }\n";

INSTANTIATE_TEST_SUITE_P(
    Buttons, LargeLayoutButtonsTest,
    ::testing::Values(LeadingRow{"firstRoute", "", 0, 0, 0, 0}, LeadingRow{"canPop", "canPop: true", 1, 0, 0, 0},
                      LeadingRow{"ownLeading", "canPop: true\n" + leading, 0, 1, 0, 0},
                      LeadingRow{"ownLeadingOnFirstRoute", leading, 0, 1, 0, 0},
                      LeadingRow{"actionAndTrailing", "canPop: true\n" + leading + action + trailing, 1, 0, 0, 1},
                      LeadingRow{"actionOnly", action, 0, 0, 1, 0}),
    [](const ::testing::TestParamInfo<LeadingRow> &info) { return std::string(info.param.name); });

TEST_F(LargeLayoutScaffoldTest, SidebarMarksOnlyAnExistingSelection)
{
    for (int selected : {0, 1, 5}) {
        const auto window = scaffold(
            "navigation: NavigationDescription { selectedIndex: " + QByteArray::number(selected)
            + "; destinations: [{ icon: \"\", label: \"Тесты\" }, { icon: \"\", label: \"Профиль\" }] }");
        ASSERT_TRUE(window);
        const QList<QQuickItem *> items = shown(window.get(), "SidebarItem");
        ASSERT_EQ(items.size(), 2);
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->property("selected").toBool(), i == selected) << "selected " << selected;
    }
}

class NativeScaffoldTest : public testing::QmlFixture {};

TEST_F(NativeScaffoldTest, AppBarOnlyWithATitleAndNoBackButtonOnTheFirstRoute)
{
    const auto bare = create("import QtQuick\nimport Tavrimo\nWindow { width: 400; height: 800; visible: true\n"
                             "NativeScaffold { objectName: \"page\"; anchors.fill: parent } }");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->findChild<QObject *>(QStringLiteral("page"))->property("showsAppBar").toBool());

    const auto titled = create("import QtQuick\nimport Tavrimo\nWindow { width: 400; height: 800; visible: true\n"
                               "NativeScaffold { anchors.fill: parent; title: \"Профиль\" } }");
    ASSERT_TRUE(titled);
    EXPECT_TRUE(shown(titled.get(), "DefaultCloseButton").isEmpty());
}

TEST_F(NativeScaffoldTest, TrailingReplacesTheActionAndBringsTheDefaultBackButton)
{
    const auto window = create("import QtQuick\nimport Tavrimo\nWindow { width: 400; height: 800; visible: true\n"
                               "NativeScaffold { anchors.fill: parent; title: \"Профиль\"; canPop: true\n"
                               + leading + action + trailing + "} }");
    ASSERT_TRUE(window);
    EXPECT_EQ(shown(window.get(), "DefaultCloseButton").size(), 1);
    EXPECT_TRUE(window->findChildren<QQuickItem *>(QStringLiteral("leading")).isEmpty());
    EXPECT_TRUE(window->findChildren<QQuickItem *>(QStringLiteral("action")).isEmpty());
    EXPECT_EQ(window->findChildren<QQuickItem *>(QStringLiteral("trailing")).size(), 1);
}

} // namespace
} // namespace tavrimo

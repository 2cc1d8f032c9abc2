/*
 * Drives the kit's QML controls with simulated keys and clicks, and checks what was pressed, where
 * the focus went and how its outline is drawn. A test passes QML to `show`, which creates the
 * window, keeps it in `root` and makes it active; the keys are then sent to that window. Presses
 * come back through the window's own `pressed` list, which its `press` function extends. Focus is
 * read from `activeFocusItem`, and geometry is compared after mapping items into one coordinate
 * system. Tests that wait for scrolling, sliding or relayout call `settle` before they measure.
 */
#include "support/qml_fixture.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QAccessible>
#include <QDir>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QTest>

namespace tavrimo {
namespace {

// Every kit control in one window, in reading order; `pressed` records what Enter or Space pressed.
const QByteArray controls = R"(
    import QtQuick
    import Tavrimo
    Window {
        width: 400; height: 900; visible: true
        property var pressed: []
        function press(name) { pressed = pressed.concat([name]) }
        Column {
            width: 400
            TvButton { objectName: "button"; title: "Начать"; onClicked: press("button") }
            TvButton { title: "Недоступно"; enabled: false; onClicked: press("disabled") }
            TvTextButton { objectName: "text"; title: "Подробнее"; onTapped: press("text") }
            BarIconButton { objectName: "icon"; accessibleName: "Закрыть"; iconSource: "qrc:/assets/icons/close.svg"; onClicked: press("icon") }
            CardTile { objectName: "card"; width: 200; height: 60; tappable: true; accessibleName: "Карточка"; onTapped: press("card") }
            CardTile { width: 200; height: 60 }
            TableSection {
                width: 400; tappable: true; rowNames: ["Первая", "Вторая"]
                rows: [Component { Item { implicitHeight: 48 } }, Component { Item { implicitHeight: 48 } }]
                onTapped: index => press("row" + index)
            }
            MaterialDialogCheckboxTile { objectName: "check"; width: 400; label: "Звук"; onChanged: press("check") }
            MaterialDialogRadioTile { width: 400; label: "Тёмная"; value: 1; groupValue: 0; onChanged: press("radio") }
            TvSwitch { objectName: "switch"; text: "Напоминания"; onToggled: press("switch") }
            CollapsableSection {
                width: 400; expanded: false
                TvButton { title: "Скрытая"; onClicked: press("hidden") }
            }
            DialogActionButton { title: "Отмена"; onTapped: press("action") }
        }
    })";

// Holds one name per Tab stop of `controls`, and its size is the number of Tabs the loops send. A
// control added to that window needs its name here at the same position, unless Tab is meant to
// skip it. The two table rows are separate stops, named "row" plus the index.
const QStringList readingOrder{QStringLiteral("button"), QStringLiteral("text"),  QStringLiteral("icon"),
                               QStringLiteral("card"),   QStringLiteral("row0"),  QStringLiteral("row1"),
                               QStringLiteral("check"),  QStringLiteral("radio"), QStringLiteral("switch"),
                               QStringLiteral("action")};

// Owns the window under test and reads its press log. The fixtures below, parameterised or not,
// derive from it or alias it.
class KitWindowTest : public testing::QmlFixture {
protected:
    // Returns null when the QML did not produce a window, so each caller asserts on the result
    // before using it. A window that fails to become active is recorded as a failure but still
    // returned. A second call in the same test replaces `root` and so destroys the earlier window
    // along with its items.
    QQuickWindow *show(const QByteArray &qml)
    {
        root = create(qml);
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        if (!window)
            return nullptr;
        // Key handling depends on the active focus item, which a window has only while it is
        // active, so activation is requested and awaited before a test sends its first Tab.
        window->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    // Works only for windows whose root declares `pressed`; without that property the result is an
    // empty list, the same as when nothing was pressed.
    QStringList pressed() const { return root->property("pressed").toStringList(); }

    // Pointers taken from `show`, `findChild` or `activeFocusItem` point into this tree and dangle
    // once it is reset.
    std::unique_ptr<QObject> root;
};

class KitKeyboardTest : public KitWindowTest, public ::testing::WithParamInterface<Qt::Key> {};

// Tab walks the controls in reading order, skipping the disabled button, the plain card and the collapsed section;
// the key under test presses each one.
TEST_P(KitKeyboardTest, TabReachesEveryControlInOrderAndTheKeyPressesIt)
{
    QQuickWindow *window = show(controls);
    ASSERT_TRUE(window);
    // Pressing after every Tab turns the focus path into a list of names. A stop that is missing,
    // extra or out of place shifts the entries after it, so the single comparison below covers
    // both the order and the key handling.
    for (int i = 0; i < readingOrder.size(); ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, GetParam());
    }
    EXPECT_EQ(pressed(), readingOrder);

    // Past the last control the focus wraps round to the first.
    QTest::keyClick(window, Qt::Key_Tab);
    // This is the eleventh press: ten went to the ten stops, and the eleventh lands on "button"
    // again.
    QTest::keyClick(window, GetParam());
    EXPECT_EQ(pressed().last(), readingOrder.first());
}

// Return is the main key and Enter the one on the keypad; Qt reports them as different codes, so a
// control has to handle both. The lambda supplies readable suffixes, which GoogleTest requires to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(PressKeys, KitKeyboardTest, ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space),
                         [](const ::testing::TestParamInfo<Qt::Key> &info) {
                             return info.param == Qt::Key_Space ? std::string("Space")
                                 : info.param == Qt::Key_Enter  ? std::string("Enter")
                                                                : std::string("Return");
                         });

using KitFocusTest = KitWindowTest;

// Two Tabs reach "text" and one Backtab returns to "button", so the single Space must log exactly
// that name.
TEST_F(KitFocusTest, BacktabWalksBackAndTheRingShowsOnlyOnTheFocusedControl)
{
    QQuickWindow *window = show(controls);
    ASSERT_TRUE(window);
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Backtab);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(pressed(), QStringList{QStringLiteral("button")});

    QQuickItem *focused = window->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    // The outline is taken to be the one child of the item that holds the focus. The size check
    // makes a change to that structure fail here instead of letting the test judge the visibility
    // of some other item.
    const QList<QQuickItem *> outline = focused->childItems();
    ASSERT_EQ(outline.size(), 1);
    EXPECT_TRUE(outline.first()->isVisible());

    // `outline` still points to the first button's ring. Moving on to the next control must hide
    // that same item, which shows that the ring follows the focus and is not left behind.
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_FALSE(outline.first()->isVisible());
}

TEST_F(KitFocusTest, AMouseClickPressesWithoutTakingFocus)
{
    QQuickWindow *window = show(controls);
    ASSERT_TRUE(window);
    // The point is in window coordinates and has to fall on the first button at the top of the
    // column. The press log checked next proves that it did, so a layout change cannot turn the
    // focus check into an empty one.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(130, 22));
    EXPECT_EQ(pressed(), QStringList{QStringLiteral("button")});
    // Having no focus item and having the window's content item as focus item both mean that no
    // control took the keyboard.
    EXPECT_TRUE(window->activeFocusItem() == nullptr || window->activeFocusItem() == window->contentItem());
}

TEST_F(KitFocusTest, ControlsCarryTheirAccessibleNames)
{
    QQuickWindow *window = show(controls);
    ASSERT_TRUE(window);
    QStringList names;
    for (int i = 0; i < readingOrder.size(); ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        // The name is read from the accessibility interface of the focused item itself, the object
        // a screen reader is told about when the focus moves. A name set only on an outer wrapper
        // that is a different object would not be found here.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window->activeFocusItem());
        ASSERT_NE(accessible, nullptr);
        names << accessible->text(QAccessible::Name);
    }
    // Names come from different properties: a title or label for most controls, `accessibleName`
    // for the icon button and the card, and `rowNames` for the table rows.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Начать"), QStringLiteral("Подробнее"), QStringLiteral("Закрыть"),
                           QStringLiteral("Карточка"), QStringLiteral("Первая"), QStringLiteral("Вторая"),
                           QStringLiteral("Звук"), QStringLiteral("Тёмная"), QStringLiteral("Напоминания"),
                           QStringLiteral("Отмена")}));
}

TEST_F(KitFocusTest, ExpandingASectionBringsItsControlsIntoTheTabOrder)
{
    // The section stands before the visible button, so its hidden button would be pressed first if
    // it were still in the Tab chain.
    QQuickWindow *window = show(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 400; height: 300; visible: true
            property var pressed: []
            function press(name) { pressed = pressed.concat([name]) }
            Column {
                CollapsableSection {
                    objectName: "section"; width: 400; expanded: false
                    TvButton { title: "Скрытая"; onClicked: press("hidden") }
                }
                TvButton { title: "Видимая"; onClicked: press("shown") }
            }
        })");
    ASSERT_TRUE(window);
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(pressed(), QStringList{QStringLiteral("shown")});

    root->findChild<QObject *>(QStringLiteral("section"))->setProperty("expanded", true);
    // The focus is still on the visible button, the last stop. This Tab therefore wraps round to
    // the start of the window, where the section's button now comes first.
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(pressed().last(), QStringLiteral("hidden"));
}

TEST_F(KitFocusTest, AScrollViewFollowsTheFocusedControlBothWays)
{
    // Twelve buttons stacked in a window 200 high do not fit, so reaching the later ones by Tab
    // depends on the view scrolling.
    QQuickWindow *window = show(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 300; height: 200; visible: true
            property var pressed: []
            FadingScroll {
                objectName: "scroll"; anchors.fill: parent
                Column {
                    Repeater {
                        model: 12
                        TvButton { required property int index; title: "Кнопка " + index }
                    }
                }
            }
        })");
    ASSERT_TRUE(window);
    auto *scroll = root->findChild<QQuickItem *>(QStringLiteral("scroll"));
    // Maps the focused item into the coordinates of the scroll view, where the visible part runs
    // from 0 to its height whatever `contentY` is. Both edges must lie inside, so an item cut by
    // the top or the bottom counts as out of view.
    const auto focusedInView = [&] {
        QQuickItem *focused = window->activeFocusItem();
        const QRectF shown = focused->mapRectToItem(scroll, focused->boundingRect());
        return shown.top() >= 0 && shown.bottom() <= scroll->height();
    };
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        EXPECT_TRUE(focusedInView()) << "forward " << i;
    }
    // Shows that the loop above really needed scrolling. If all ten stops had fitted, every check
    // in it would have passed without the view moving.
    EXPECT_GT(scroll->property("contentY").toDouble(), 0);
    // Ten Tabs less nine Backtabs leave the focus on the first stop, so the view has to be back at
    // the very top.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(window, Qt::Key_Backtab);
        EXPECT_TRUE(focusedInView()) << "back " << i;
    }
    EXPECT_EQ(scroll->property("contentY").toDouble(), 0);
}

TEST_F(KitFocusTest, AFilledButtonShowsHoverAndPress)
{
    QQuickWindow *window = show(R"(
        import QtQuick
        import Tavrimo
        Window { width: 300; height: 100; visible: true; property var pressed: []
            TvButton { objectName: "button"; title: "Начать" } })");
    ASSERT_TRUE(window);
    QObject *button = root->findChild<QObject *>(QStringLiteral("button"));
    // Parks the pointer in the far corner first, so that the zero opacity is seen before hovering
    // begins. The waits give the state up to 500 ms to arrive after each move.
    QTest::mouseMove(window, QPoint(290, 90));
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->property("stateOpacity").toDouble() == 0; }, 500));
    QTest::mouseMove(window, QPoint(130, 22));
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->property("stateOpacity").toDouble() > 0; }, 500));
    const double hover = button->property("stateOpacity").toDouble();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(130, 22));
    // Pressing has to go above the hover value read just before it, so the two states stay
    // distinguishable.
    EXPECT_GT(button->property("stateOpacity").toDouble(), hover);
    // Over the blue fill the state layer is the white of the title, so it shows.
    EXPECT_EQ(button->property("stateColor").value<QColor>(), QColor(Qt::white));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(130, 22));
}

TEST_F(KitFocusTest, ArrowAndPageKeysScrollALongDialogMessage)
{
    QQuickWindow *window = show(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 800; height: 600; visible: true
            property var pressed: []
            MaterialDialog {
                width: implicitWidth; height: implicitHeight
                title: "Удалить прогресс?"
                message: "Ответы и ошибки будут удалены без возможности восстановления. ".repeat(40)
                actions: [ DialogActionButton { title: "Отмена" } ]
            }
        })");
    ASSERT_TRUE(window);
    QQuickItem *scroll = nullptr;
    // The scrolling area has no name to look up, so it is found by type. `inherits` also matches
    // types derived from Flickable, and the loop keeps the last match, so another flickable inside
    // the dialog could change which one is tested.
    for (QQuickItem *item : root->findChildren<QQuickItem *>())
        scroll = item->inherits("QQuickFlickable") ? item : scroll;
    ASSERT_TRUE(scroll);
    const auto offset = [scroll] { return scroll->property("contentY").toDouble(); };
    // One Tab must land on the message area, ahead of the dialog's action button, or the keys
    // below would scroll nothing.
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Down);
    // One arrow press moves the text by exactly 40. The offset then has to pass 200, so a page
    // step must be larger than 160.
    EXPECT_EQ(offset(), 40);
    QTest::keyClick(window, Qt::Key_PageDown);
    EXPECT_GT(offset(), 200);
    // Twenty more pages are meant to overrun the text. The largest valid offset is the content
    // height less the visible height, and it must be met exactly, with no overshoot.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(window, Qt::Key_PageDown);
    EXPECT_EQ(offset(), scroll->property("contentHeight").toDouble() - scroll->height()) << "stops at the end";
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_PageUp);
    // The same at the other end: further page presses at the top must leave the offset at 0 and
    // never make it negative.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(window, Qt::Key_PageUp);
    EXPECT_EQ(offset(), 0);
}

// A control built on a kit control (which brings its own focus ring) is one Tab stop, named for what it does.
struct ComposedCase {
    // Becomes the suffix of the test name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char *name;
    // Pasted as text into the column of a generated window, so it has to be one complete QML
    // object with balanced braces.
    const char *qml;
    // UTF-8 text, decoded before it is compared.
    const char *accessibleName;
};

class ComposedControlTest : public KitWindowTest, public ::testing::WithParamInterface<ComposedCase> {};

TEST_P(ComposedControlTest, IsOneTabStopWithItsName)
{
    // Builds the window around the snippet and puts a plain button after it as a marker. If the
    // composed control had a second stop, the second Tab would stay inside it and the marker's
    // name would not come up.
    const QByteArray qml = QByteArrayLiteral("import QtQuick\nimport Tavrimo\nWindow { width: 500; height: 400; "
                                             "visible: true\nColumn { width: 480\n")
        + GetParam().qml + QByteArrayLiteral("\nTvButton { title: \"Дальше\" } } }");
    QQuickWindow *window = show(qml);
    ASSERT_TRUE(window);
    // Gives an empty string when the focused item has no accessibility interface, so the test ends
    // in a failed comparison that shows the missing name.
    const auto focusedName = [window] {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window->activeFocusItem());
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QString::fromUtf8(GetParam().accessibleName));
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Дальше"));
}

// The question has an empty `answers` list, which leaves the star as its only Tab stop. The
// parentheses around the question's object literal make QML read the braces as an object, not as a
// block of statements.
INSTANTIATE_TEST_SUITE_P(
    Controls, ComposedControlTest,
    ::testing::Values(
        ComposedCase{"SectionCard", "SectionCardDesktop { width: 400; name: \"Кардиология\" }", "Кардиология"},
        ComposedCase{"BackButton", "DefaultCloseButton {}", "Назад"},
        ComposedCase{"QuestionStar",
                     "QuestionWidget { width: 480; questionState: ({ number: 1, text: \"Вопрос\", imageRef: \"\", "
                     "isFavorite: false, hasMistake: false, questionHighlight: null, answers: [] }) }",
                     "В избранное"}),
    [](const ::testing::TestParamInfo<ComposedCase> &info) { return std::string(info.param.name); });

// One theme and window size. `name` goes into both the test name and the screenshot's file name,
// so it has to suit each.
struct ShotCase {
    const char *name;
    bool dark;
    int width;
    int height;
};

class KitScreenshotTest : public KitWindowTest, public ::testing::WithParamInterface<ShotCase> {};

// At the smallest and a common window size, long labels elide, a focused row deep in the page is scrolled into
// view, and nothing needs a shader (the software renderer draws it all).
TEST_P(KitScreenshotTest, LongLabelsElideAndTheFocusedRowIsInView)
{
    const ShotCase shot = GetParam();
    // The theme is set before the page is created, so its first bindings already see the right
    // values. Both widths in use, 800 and 1440, satisfy the second argument's condition, so only
    // `dark` varies between the themes built here.
    themeAccessor()->setTheme(AppThemeBuilder::build(shot.dark, shot.width >= 800));
    QQmlComponent component(&engine,
                            QUrl::fromLocalFile(QStringLiteral(COMPONENTS_TEST_DIR "/qml/KeyboardShowcase.qml")));
    // The size is passed as initial properties, so it is in place before the page's bindings first
    // run. This test builds from a file and not from a QML string, so it repeats the activation
    // steps of `show` itself.
    root.reset(component.createWithInitialProperties(
        {{QStringLiteral("width"), shot.width}, {QStringLiteral("height"), shot.height}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    // A failed load gives a null root and so a null window; the component's error text then
    // explains why.
    ASSERT_TRUE(window) << component.errorString().toStdString();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Close, the scroll view where it has more than it shows (the keys scroll it), the two buttons, the text
    // button, the card, then the first two rows of the table.
    auto *scroll = root->findChild<QQuickItem *>(QStringLiteral("scroll"));
    // The view is a Tab stop only when its content is taller than itself, which depends on the
    // window size, so the number of Tabs is worked out and not fixed.
    const bool scrollStops = scroll->property("contentHeight").toReal() > scroll->height();
    // Close is 1, the two buttons 2 and 3, the text button 4, the card 5 and the rows 6 and 7.
    // Seven Tabs reach the second row, or eight when the scroll view takes one. Adding a control
    // above the table changes this sum.
    for (int i = 0; i < 7 + int(scrollStops); ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window->activeFocusItem());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Оформление"));
    QQuickItem *focused = window->activeFocusItem();
    const QRectF shown = focused->mapRectToItem(scroll, focused->boundingRect());
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), scroll->height());

    const auto *longButton = root->findChild<QQuickItem *>(QStringLiteral("longButton"));
    bool elided = false;
    // Looks through every item inside the button. Items without a `truncated` property read as
    // false, so no type check is needed, and one shortened text is enough.
    for (const QQuickItem *text : longButton->findChildren<QQuickItem *>())
        elided = elided || text->property("truncated").toBool();
    EXPECT_TRUE(elided);

    for (const QQuickItem *item : root->findChildren<QQuickItem *>())
        EXPECT_FALSE(item->inherits("QQuickShaderEffect") || item->inherits("QQuickShaderEffectSource"))
            << item->metaObject()->className();

    // Pictures are written only when the variable names a folder. The checks above run either way,
    // so an ordinary run leaves no files behind.
    const QString dir = QProcessEnvironment::systemEnvironment().value(QStringLiteral("TAVRIMO_SCREENSHOT_DIR"));
    if (dir.isEmpty())
        return;
    ASSERT_TRUE(testing_support::settle(*window));
    QDir().mkpath(dir);

    // The case "dark_800" is saved as kit_keyboard_dark_800.png, and a file of that name from an
    // earlier run is overwritten.
    EXPECT_TRUE(window->grabWindow().save(
        QDir(dir).filePath(QStringLiteral("kit_keyboard_%1.png").arg(QString::fromLatin1(shot.name)))));
}

// Every kit button with a title, focused by Tab: the outline keeps a gap around the title, however little padding
// the button has ("Попробовать снова" of the catalogue has none).
TEST_F(KitFocusTest, TheFocusOutlineKeepsClearOfEveryButtonsTitle)
{
    QQuickWindow *window = show(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 600; height: 500; visible: true
            Column {
                x: 40; y: 20; spacing: 24
                TvButton { objectName: "filled"; title: "Попробовать снова" }
                TvButton { objectName: "bordered"; bordered: true; minWidth: 0; title: "Попробовать снова" }
                TvButton { objectName: "withIcon"; minWidth: 0; title: "Тренировка"; iconSource: "qrc:/assets/icons/close.svg" }
                TvTextButton { objectName: "text"; title: "Попробовать снова" }
                TvTextButton { objectName: "padded"; horizontalPadding: 4; title: "Отменить загрузку" }
                DialogActionButton { objectName: "action"; title: "Убрать подсказки" }
            }
        })");
    ASSERT_TRUE(window);
    // Must list the buttons in the order they stand in the column, because each pass of the loop
    // sends one Tab and expects to land on the next name.
    const QStringList buttons{QStringLiteral("filled"), QStringLiteral("bordered"), QStringLiteral("withIcon"),
                              QStringLiteral("text"),   QStringLiteral("padded"),   QStringLiteral("action")};
    for (const QString &name : buttons) {
        SCOPED_TRACE(name.toStdString());
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *button = root->findChild<QQuickItem *>(name);
        QQuickItem *ring = window->activeFocusItem();
        // The item with the focus must lie inside the named button and not be the button itself,
        // since `isAncestorOf` is false for the item it is called on. This ties the measurements
        // below to the right button.
        ASSERT_TRUE(button && ring && button->isAncestorOf(ring));
        ASSERT_EQ(ring->childItems().size(), 1);
        QQuickItem *outline = ring->childItems().first();
        const qreal border = outline->property("border").value<QObject *>()->property("width").toReal();
        // Takes the border's thickness off each side, so the gap is measured from the inner edge
        // of the line. With a border of 2, an outline of 100 by 40 leaves an area of 96 by 36.
        // Both rectangles are in scene coordinates and can be compared directly.
        const QRectF inside = outline->mapRectToScene(QRectF(0, 0, outline->width(), outline->height()))
                                  .adjusted(border, border, -border, -border);
        QQuickItem *title = nullptr;
        // Skips texts that are empty, and the last non-empty one found counts as the title.
        for (QQuickItem *item : button->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickText") && item->property("text").toString() != QString())
                title = item;
        }
        ASSERT_TRUE(title);
        // A text item can be wider than its letters, and an elided one has less room than its full
        // text wants. Taking the smaller width measures what is drawn.
        const QRectF text = title->mapRectToScene(
            QRectF(0, 0, std::min(title->width(), title->property("contentWidth").toReal()), title->height()));
        const qreal gap = 4;
        EXPECT_GE(text.left() - inside.left(), gap);
        EXPECT_GE(inside.right() - text.right(), gap);
        EXPECT_GE(text.top() - inside.top(), gap);
        EXPECT_GE(inside.bottom() - text.bottom(), gap);
    }
}

// A button that appears, or appears with a new title (a block page's quiz button when a filter is switched), takes
// a click made at once: no click was aimed at it before. One retitled in view holds the next click for a moment,
// the second of a double click aimed at its old title.
TEST_F(KitFocusTest, AButtonJustShownTakesAClickAtOnce)
{
    struct Case {
        const char *name;
        bool retitledFirst;
    };
    // Both orders have to give the same result, because the label and the visibility may change
    // one after the other in either order before the user sees anything.
    for (const Case &c : {Case{"shown, then retitled", false}, Case{"retitled, then shown", true}}) {
        SCOPED_TRACE(c.name);
        // Every pass creates a new window, so `pressed` starts empty and the counts below hold for
        // both cases.
        QQuickWindow *window = show(R"(
            import QtQuick
            import Tavrimo
            Window {
                width: 400; height: 200; visible: true
                property var pressed: []
                property bool shown: false
                property string label: "Решать избранное и ошибки"
                function press(name) { pressed = pressed.concat([name]) }
                TvButton { objectName: "button"; y: 20; visible: shown; title: label; onClicked: press("button") }
                TvTextButton { objectName: "text"; y: 100; visible: shown; title: label; onTapped: press("text") }
            })");
        ASSERT_TRUE(window);
        // The window comes to rest while both buttons are still hidden, so everything after this
        // happens to controls that were never on screen.
        ASSERT_TRUE(testing_support::settle(*window));
        // Aims at the centre of the button as it is laid out at that moment and does not wait
        // first, since the time between the change and the click is what is being tested.
        const auto clickAtOnce = [&](const QString &name) {
            auto *item = root->findChild<QQuickItem *>(name);
            QTest::mouseClick(window, Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        const auto retitle = [&](const char *label) { root->setProperty("label", QString::fromUtf8(label)); };
        if (c.retitledFirst)
            retitle("Решать избранное");
        root->setProperty("shown", true);
        if (!c.retitledFirst)
            retitle("Решать избранное");
        clickAtOnce(QStringLiteral("button"));
        clickAtOnce(QStringLiteral("text"));
        EXPECT_EQ(pressed(), (QStringList{QStringLiteral("button"), QStringLiteral("text")}));

        // Once things have settled, the buttons count as being in view. The new title must make
        // both ignore an immediate click, so the log stays at the two earlier presses.
        ASSERT_TRUE(testing_support::settle(*window));
        retitle("Решать ошибки");
        clickAtOnce(QStringLiteral("button"));
        clickAtOnce(QStringLiteral("text"));
        EXPECT_EQ(pressed().size(), 2) << "a click at once after a new title in view";
    }
}

// Two themes at two window sizes, four runs in all.
INSTANTIATE_TEST_SUITE_P(Windows, KitScreenshotTest,
                         ::testing::Values(ShotCase{"light_800", false, 800, 600}, ShotCase{"dark_800", true, 800, 600},
                                           ShotCase{"light_1440", false, 1440, 900},
                                           ShotCase{"dark_1440", true, 1440, 900}),
                         [](const ::testing::TestParamInfo<ShotCase> &info) { return std::string(info.param.name); });

// Controls flush with what clips them, a list's sides and ends or the window's edges: the outline of each one Tab
// reaches shows whole and clearly; where there is room it keeps its place outside the control.
TEST_F(KitFocusTest, TheFocusOutlineOfAControlFlushWithItsClipShowsWhole)
{
    // The first card fills the window's width at its top edge, and the list's cards fill the width
    // of a clipping list, so their outlines have no room at the sides. Six cards of 56 with gaps
    // of 8 need 376 in a list 200 high, so the later ones show only after scrolling.
    QQuickWindow *window = show(R"(
        import QtQuick
        import Tavrimo
        Window {
            width: 400; height: 300; visible: true
            CardTile { objectName: "atTheEdge"; width: 400; height: 40; tappable: true; accessibleName: "Край" }
            ListView {
                objectName: "list"
                x: 40; y: 60; width: 320; height: 200
                clip: true
                spacing: 8
                model: 6
                delegate: CardTile {
                    required property int index
                    objectName: "card" + index
                    width: ListView.view.width; height: 56
                    tappable: true; accessibleName: "Карточка " + index
                }
            }
        })");
    ASSERT_TRUE(window);
    const QStringList stops{QStringLiteral("atTheEdge"), QStringLiteral("card0"), QStringLiteral("card1"),
                            QStringLiteral("card2"),     QStringLiteral("card3"), QStringLiteral("card4"),
                            QStringLiteral("card5")};
    for (const QString &name : stops) {
        SCOPED_TRACE(name.toStdString());
        QTest::keyClick(window, Qt::Key_Tab);
        ASSERT_TRUE(testing_support::settle(*window));
        auto *control = root->findChild<QQuickItem *>(name);
        // Items made by a view's delegate belong to it visually but need not be its QObject
        // children, so a name that `findChild` misses is looked up again from the window's content
        // item.
        if (!control)
            control = testing_support::shownItem(root->property("contentItem").value<QQuickItem *>(), name);
        ASSERT_TRUE(testing_support::focusIsIn(*window, control));
        const QQuickItem *outline = testing_support::focusOutline(*window);
        ASSERT_TRUE(outline);
        EXPECT_TRUE(testing_support::wholeInSight(outline));
        // Nothing lies beyond the window's edge to tell the outline from.
        if (name != QStringLiteral("atTheEdge"))
            EXPECT_TRUE(testing_support::showsFocusOutlineClearly(*window));
        // The cards are 8 apart, so an outline reaching 3 beyond the card fits between this one
        // and its neighbour. A top of -3 in the card's own coordinates means it was not pulled
        // inside just because the sides were.
        if (name == QStringLiteral("card2"))
            EXPECT_EQ(outline->mapRectToItem(control, outline->boundingRect()).top(), -3)
                << "with room above, the outline stays outside";
    }
}

// A control reached by keys while its page still slides in, that side of it past the window's edge: its outline
// draws that side inside while the page moves, and outside once the page rests.
TEST_F(KitFocusTest, AControlReachedWhileItsPageSlidesInKeepsItsOutlineOutsideOnceThePageRests)
{
    // Each start is the page's offset from its resting place at the origin: a positive x begins to
    // the right of the window, a positive y below it. Together they bring each of the card's four
    // sides past an edge once.
    const struct {
        const char *from;
        QPointF start;
    } slides[] = {{"the right", {300, 0}}, {"the left", {-300, 0}}, {"below", {0, 250}}, {"above", {0, -250}}};
    for (const auto &[from, start] : slides) {
        SCOPED_TRACE(from);
        QQuickWindow *window = show(R"(
            import QtQuick
            import Tavrimo
            Window {
                width: 400; height: 300; visible: true
                property alias slide: slide
                Item {
                    id: page
                    width: 400; height: 300
                    CardTile {
                        objectName: "card"
                        x: 20; y: 20; width: 360; height: 260
                        tappable: true; accessibleName: "Карточка"
                    }
                    ParallelAnimation {
                        id: slide
                        NumberAnimation { id: across; target: page; property: "x"; to: 0; duration: 1000 }
                        NumberAnimation { id: down; target: page; property: "y"; to: 0; duration: 1000 }
                        function from(point) {
                            across.from = point.x
                            down.from = point.y
                            start()
                        }
                    }
                }
            })");
        ASSERT_TRUE(window);
        auto *slide = root->property("slide").value<QObject *>();
        auto *card = root->findChild<QQuickItem *>(QStringLiteral("card"));
        ASSERT_TRUE(slide && card);
        QMetaObject::invokeMethod(slide, "from", Q_ARG(QVariant, start));
        // Partway in, the card still reaches past the window's edge.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Pauses the slide after it has left the start but while it is more than 30 away. The
            // card's margin is 20, so at an offset of 31 its right side is at 31 + 20 + 360 = 411
            // in a window 400 wide. If the page gets closer before a poll catches it, the wait
            // times out and the test fails.
            const QPointF at = card->parentItem()->position();
            if (at != start && (std::abs(at.x()) > 30 || std::abs(at.y()) > 30))
                QMetaObject::invokeMethod(slide, "pause");
            return slide->property("paused").toBool();
        }));
        QTest::keyClick(window, Qt::Key_Tab);
        ASSERT_TRUE(testing_support::focusIsIn(*window, card));
        const QQuickItem *outline = testing_support::focusOutline(*window);
        ASSERT_TRUE(outline);
        // Measured in the card's coordinates, so the movement of the page cancels out and only the
        // outline's place relative to the card remains.
        const auto around = [&] { return outline->mapRectToItem(card, outline->boundingRect()); };
        const QRectF cut = around();
        // A side drawn inside lies exactly on the card's own edge, at 0 or at the full width or
        // height, where a side drawn outside would lie 3 beyond it. Which side it is depends on
        // the slide, so one match is enough.
        EXPECT_TRUE(cut.left() == 0 || cut.top() == 0 || cut.right() == card->width() || cut.bottom() == card->height())
            << "past the edge, a side is drawn inside";

        QMetaObject::invokeMethod(slide, "resume");
        ASSERT_TRUE(testing_support::settle(*window));
        // The page must rest exactly at the origin, since the expected outline assumes the full
        // margin of 20 on every side.
        ASSERT_EQ(card->parentItem()->position(), QPointF());
        // Three beyond each side makes the outline 6 larger both ways: 366 by 266 for this card of
        // 360 by 260.
        EXPECT_EQ(around(), QRectF(-3, -3, card->width() + 6, card->height() + 6));
        EXPECT_TRUE(testing_support::showsFocusOutlineClearly(*window));
    }
}

// A list whose rows are named by what they show, not by their place, each row with two controls; the keyboard on the
// second control of a row as rows go and come. It goes to that control of the row made anew; with the row gone, of the
// row now in its place, else of the row before; with no row left, to the control before the list.
TEST_F(KitFocusTest, AListKeepsTheKeyboardAsTheRowWithItGoes)
{
    // `rows` holds the keys, separated by spaces, and `change` is the name of the QML function to
    // call with the key in `focused`. `holds` is the key of the row that should have the keyboard
    // afterwards; an empty one means the button before the list.
    const struct {
        const char *name;
        const char *rows;
        const char *focused;
        const char *change;
        const char *holds;
    } cases[] = {
        {"made anew", "a b c", "b", "renew", "b"},
        {"removed, the next row in its place", "a b c", "b", "remove", "c"},
        {"removed at the end", "a b c", "c", "remove", "b"},
        {"the only row removed", "b", "b", "remove", ""},
    };
    for (const auto &[name, rows, focused, change, holds] : cases) {
        SCOPED_TRACE(name);
        // `renew` removes a row and inserts the same key at the same place, so the list sees a
        // removal followed by an insertion and not an edit. The row's object name carries its key,
        // while "open" and "star" repeat in every row.
        QQuickWindow *window = show(R"(
            import QtQuick
            import Tavrimo
            Window {
                width: 400; height: 400; visible: true
                property var pressed: []
                function fill(keys) {
                    for (const key of keys.split(" "))
                        rowModel.append({key: key})
                }
                function at(key) {
                    for (let i = 0; i < rowModel.count; ++i) {
                        if (rowModel.get(i).key === key)
                            return i
                    }
                    return -1
                }
                function remove(key) { rowModel.remove(at(key)) }
                function renew(key) {
                    const place = at(key)
                    rowModel.remove(place)
                    rowModel.insert(place, {key: key})
                }
                Column {
                    TvButton { objectName: "before"; title: "Перед списком" }
                    ListView {
                        id: list
                        width: 400; height: 300
                        model: ListModel { id: rowModel }
                        delegate: Row {
                            required property string key
                            objectName: "row_" + key
                            TvButton { objectName: "open"; title: "Открыть" }
                            TvButton { objectName: "star"; title: "В избранное" }
                        }
                        ListKeyboardKeeper { view: list }
                    }
                    TvButton { title: "После списка" }
                }
            })");
        ASSERT_TRUE(window);
        QMetaObject::invokeMethod(root.get(), "fill", Q_ARG(QVariant, QString::fromLatin1(rows)));
        ASSERT_TRUE(testing_support::settle(*window));
        // Finds the row first and then the star inside it, because a search of the whole window
        // for "star" could return another row's. Gives null when the row is not on show.
        const auto star = [&](const char *row) {
            QQuickItem *shown = testing_support::shownItem(window->contentItem(), QStringLiteral("row_") + row);
            return shown ? testing_support::shownItem(shown, QStringLiteral("star")) : nullptr;
        };
        // Starting from the second control shows that its place within the row is kept too;
        // falling back to the row's first control would fail the last check.
        ASSERT_TRUE(testing_support::tabTo(*window, star(focused)));

        QMetaObject::invokeMethod(root.get(), change, Q_ARG(QVariant, QString::fromLatin1(focused)));
        ASSERT_TRUE(testing_support::settle(*window));
        // The star is looked up again only after the change, since the one that had the focus went
        // with its row. In the last case no row is left, and the button above the list is
        // expected.
        QQuickItem *expected = *holds ? star(holds) : root->findChild<QQuickItem *>(QStringLiteral("before"));
        EXPECT_TRUE(testing_support::focusIsIn(*window, expected));
    }
}

} // namespace
} // namespace tavrimo

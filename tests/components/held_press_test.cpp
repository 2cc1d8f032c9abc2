/*
 * Holds the mouse button on a table of controls and checks what counts as a click. A release over
 * the control counts once whether the hold was brisk or slow, and a press dragged off does not
 * count. The controls are written as QML that adds to a taps property of the window around them,
 * so one counter serves them all, whatever signal they emit. Pictures of the control before,
 * during and after the press show whether its pressed look appears and goes away.
 */
#include "components/navigation/route.h"
#include "support/qml_fixture.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <gtest/gtest.h>

namespace tavrimo {
namespace {

using testing_support::heldClickCentre;
using testing_support::kClickHoldMs;
using testing_support::kSlowClickHoldMs;
using testing_support::pointAtCentre;
using testing_support::pressDraggedOff;
using testing_support::settle;
using testing_support::shownItemBy;

// A control of the kit or of a feature, alone in a window whose `taps` it adds to when it is clicked.
struct Control {
    const char *what;
    // The handler's bare taps resolves to the property of the window that inWindow wraps around
    // this text.
    QByteArray qml;
    // What a person aims at (see goesBy): the control, or the part of it that takes the click.
    QString aim;
    // Whether it shows that it is pressed while the button is down.
    bool looksPressed;
    // The mouse button that clicks it.
    Qt::MouseButton button = Qt::LeftButton;
};

// Where the control as a whole takes the click, the aim is its object name "control". Otherwise it
// names a part: the second row "Оформление", the chip "Ошибки 3" with its count, or the cell
// "gridCell1". Each handler must add exactly one per click, since the tests compare totals. The
// overlay is the one entry clicked with another button, and the barrier reports through the route
// object rather than a signal of its own.
const Control kControls[] = {
    {"a text button", R"(TvTextButton { objectName: "control"; title: "Далее"; onTapped: taps += 1 })", "control",
     true},
    {"a link", R"(TextLink { objectName: "control"; title: "Забыли пароль?"; onTapped: taps += 1 })", "control", true},
    {"a pill button", R"(TvButton { objectName: "control"; title: "Начать тест"; onClicked: taps += 1 })", "control",
     true},
    {"an app-bar icon button",
     R"(BarIconButton { objectName: "control"; iconSource: "qrc:/assets/icons/close.svg"
        iconColor: ThemeAccessor.colors.text.primary; accessibleName: "Закрыть"; onClicked: taps += 1 })",
     "control", true},
    {"a catalogue card",
     R"(CardTile { objectName: "control"; width: 320; height: 90; tappable: true; onTapped: taps += 1 })", "control",
     true},
    {"a row of a grouped section",
     R"(TableSection { width: 440; tappable: true; rowNames: ["Уведомления", "Оформление"]
        rows: [Component { Item { implicitHeight: 48 } }, Component { Item { implicitHeight: 48 } }]
        onTapped: taps += 1 })",
     "Оформление", true},
    {"a dialog's check tile",
     R"(MaterialDialogCheckboxTile { objectName: "control"; width: 320; label: "Звук"; onChanged: taps += 1 })",
     "control", false},
    {"a dialog's radio tile",
     R"(MaterialDialogRadioTile { objectName: "control"; width: 320; label: "Тёмная"; value: 2; groupValue: 1
        onChanged: taps += 1 })",
     "control", false},
    {"a count check tile",
     R"(CountCheckBoxTile { objectName: "control"; width: 320; title: "С ответами"; subtitle: "120 вопросов"
        onChanged: taps += 1 })",
     "control", false},
    {"a filter chip",
     R"(TvFilterChipsBar { width: 440; items: [{ label: "Все", count: 12 }, { label: "Ошибки", count: 3 }]
        onSelected: taps += 1 })",
     "Ошибки 3", true},
    {"a quiz shortcut chip",
     R"(QuizShortcutChip { objectName: "control"; title: "20"; subtitle: "вопросов"; onTapped: taps += 1 })", "control",
     true},
    {"a header tab", R"(HeaderTabBar { width: 440; height: 48; titles: ["Темы", "Блоки"]; onTabSelected: taps += 1 })",
     "tab_1", false},
    {"a sidebar destination", R"(SidebarItem { objectName: "control"; label: "Тесты"; onTapped: taps += 1 })",
     "control", true},
    {"an answer tile",
     R"(ChoiceAnswerTile { objectName: "control"; width: 440; text: "Ацетилсалициловая кислота"
        onTapped: taps += 1 })",
     "control", true},
    {"a block card of the training tab",
     R"(QuestionBlockCard { objectName: "control"; width: 320; start: 1; end: 20; onTapped: taps += 1 })", "control",
     true},
    {"a profile settings row",
     R"(ProfileSettingsRow { objectName: "control"; width: 440; title: "Оформление"; onTapped: taps += 1 })", "control",
     true},
    {"a case section header",
     R"(SectionHeader { objectName: "control"; width: 440; title: "Анамнез"; onToggled: taps += 1 })", "control",
     false},
    {"a calendar arrow",
     R"(CalendarArrow { objectName: "control"; iconSource: "qrc:/assets/icons/close.svg"; accessibleName: "Дальше"
        onTapped: taps += 1 })",
     "control", false},
    {"a quiz answer tile",
     R"(AnswerTile { objectName: "control"; width: 440
        answer: ({ id: 7, text: "Атропин внутривенно", style: "empty", isEnabled: true }); onAnswered: taps += 1 })",
     "control", true},
    {"a quiz question number", R"(QuestionNumberCell { objectName: "control"; number: 12; isCurrent: false
        isEnabled: true; style: "empty"; onTapped: taps += 1 })",
     "control", true},
    {"a number of the large numbers card",
     R"(QuestionNumbersGridView { width: 440; height: 260; onCellTapped: taps += 1
        cells: ListModel {
            ListElement { number: 1; isCurrent: true; isEnabled: true; style: "empty" }
            ListElement { number: 2; isCurrent: false; isEnabled: true; style: "correctAnswered" } } })",
     "gridCell1", false},
    {"a question's picture",
     R"(QuestionImage { objectName: "control"; width: 440; url: "qrc:/assets/images/illustration_hooray.svg"
        onOpened: taps += 1 })",
     "control", false},
    {"an answered question, clicked to move on",
     R"(QuestionView { objectName: "control"; width: 440; height: 200; tapEnabled: true; onTapped: taps += 1
        question: ({ number: 3, text: "Тактика врача?", imageRef: "", answers: [] }) })",
     "control", false},
    {"a match-pairs card",
     R"(MatchPairsCard { objectName: "control"; width: 320; interactive: true; text: "Брадикардия"
        onTapped: taps += 1 })",
     "control", false},
    {"an answer of the ordering bank",
     R"(OrderingAnswerTile { objectName: "control"; width: 320; text: "Оценить сознание"; onTapped: taps += 1 })",
     "control", false},
    {"the loading overlay, stopped by the mouse's back button",
     R"(LoadingOverlay { objectName: "control"; width: 320; height: 200; stoppable: true; onStopAsked: taps += 1 })",
     "control", false, Qt::BackButton},
    {"a dialog's barrier",
     R"(RouteView { objectName: "control"; width: 320; height: 200; route: dialogRoute
        Connections { target: dialogRoute; function onDismissRequested() { taps += 1 } } })",
     "control", false},
};

class HeldPressTest : public testing::QmlFixture {
protected:
    // Pictures of the window are read back from the software renderer.
    HeldPressTest()
    {
        // The graphics API has to be chosen before the first window sets up its rendering, so it
        // is done here and not in inWindow.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Set before any QML is created, because the barrier's entry refers to dialogRoute by
        // name. The engine does not take ownership; the route stays a member of the fixture.
        engine.rootContext()->setContextProperty(QStringLiteral("dialogRoute"), &dialogRoute);
    }

    // The route a dialog's view shows, with nothing on it but its barrier.
    Route dialogRoute{Route::Kind::Dialog, std::nullopt, [](Route &) { return Page{}; }};

    // The window has the app bar's colour, the ground of the sidebar and the tabs, on which every pressed look shows.
    std::unique_ptr<QObject> inWindow(const QByteArray &control)
    {
        // The Row takes the control's own size and centres it, which leaves ground around it on
        // which a press can be let go. The window starts with taps at 0.
        auto made = create("import QtQuick\nimport Tavrimo\nWindow { width: 480; height: 320; visible: true\n"
                           "color: ThemeAccessor.colors.primary\nproperty int taps: 0\n"
                           "Row { anchors.centerIn: parent\n"
                           + control + " } }");
        auto *window = qobject_cast<QQuickWindow *>(made.get());
        // A snippet that fails to load ends here too, and the caller's ASSERT on the result stops
        // the test.
        if (!window)
            return nullptr;
        window->requestActivate();
        // Waits for activation and not just exposure, so the control is tried in a window that has
        // the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return made;
    }

    // Cuts the item's area out of a picture of the whole window. The item's rectangle is mapped to
    // scene coordinates and rounded outwards to whole pixels, so a fractional position caused by
    // the centring loses no edge. Two pictures can be compared as long as the item has not moved
    // or changed its size.
    static QImage looks(QQuickWindow &window, QQuickItem *item)
    {
        return window.grabWindow().copy(item->mapRectToScene(item->boundingRect()).toAlignedRect());
    }
};

// On a desktop a press released over a control is a click however long it was held, a slow one as a brisk one; the
// control shows it is pressed all the while and looks as before once the button is up.
TEST_F(HeldPressTest, AClickCountsHoweverLongTheButtonWasHeld)
{
    for (const Control &c : kControls) {
        SCOPED_TRACE(c.what);
        // A new window for each control, so neither the counter nor a pressed state carries over
        // from the one before.
        const auto made = inWindow(c.qml);
        ASSERT_TRUE(made);
        auto &window = *qobject_cast<QQuickWindow *>(made.get());
        QQuickItem *aim = shownItemBy(window.contentItem(), c.aim);
        ASSERT_TRUE(aim);
        // Counts along with the window's own counter across both holds: 1 after the brisk click, 2
        // after the slow one. A click that was lost or counted twice shows up as a difference.
        int taps = 0;
        for (const int holdMs : {kClickHoldMs, kSlowClickHoldMs}) {
            SCOPED_TRACE(holdMs);
            QPoint centre;
            // The pointer is brought over the control before the picture at rest is taken. A hover
            // look is then in both pictures and cannot pass for the pressed one.
            ASSERT_TRUE(pointAtCentre(window, aim, centre));
            const QImage atRest = looks(window, aim);
            QImage held;
            // The callback takes its picture during the hold; after the release the pressed look
            // could no longer be caught.
            ASSERT_TRUE(heldClickCentre(
                window, aim, holdMs, [&] { held = looks(window, aim); }, c.button));
            EXPECT_EQ(made->property("taps").toInt(), ++taps);
            // The look may fade out after the release, so the window has to come to rest before
            // the last picture is compared.
            ASSERT_TRUE(settle(window));
            // For controls marked as having no pressed look the pictures are not compared, and the
            // click count is the whole check.
            if (c.looksPressed) {
                EXPECT_NE(held, atRest) << "no pressed look";
                // The pointer is still over the control, as it was for the picture at rest, so the
                // two must match exactly.
                EXPECT_EQ(looks(window, aim), atRest) << "the pressed look stays after the release";
            }
        }
    }
}

// A press held long, then dragged off the control and let go outside it, is no click.
TEST_F(HeldPressTest, APressDraggedOffIsNoClick)
{
    // Runs through the same table, so a control added there is covered by both tests.
    for (const Control &c : kControls) {
        SCOPED_TRACE(c.what);
        const auto made = inWindow(c.qml);
        ASSERT_TRUE(made);
        auto &window = *qobject_cast<QQuickWindow *>(made.get());
        // Uses the long hold, after which a control that fired on the hold itself, and not on the
        // release, would already have counted. The entry's own button is passed on, so the overlay
        // is tried with the back button here too.
        ASSERT_TRUE(pressDraggedOff(window, shownItemBy(window.contentItem(), c.aim), kSlowClickHoldMs, c.button));
        // Compared with zero and not with a running total, because this window has seen a single
        // press.
        EXPECT_EQ(made->property("taps").toInt(), 0);
    }
}

} // namespace
} // namespace tavrimo

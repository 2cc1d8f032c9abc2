#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "common/state/state_holder.h"
#include "components/kit/item_tree.h"
#include "components/kit/tinted_icon_provider.h"
#include "components/models/items_model.h"
#include "components/theme/app_theme.h"
#include "components/theme/theme_accessor.h"
#include "engine/lifecycle.h"
#include "engine/sliced_incubation_controller.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/test_gate.h"
#include "support/view_probes.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QtQml/qqml.h>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

void qml_register_types_Tavrimo_Kit();

namespace navigation_testing {
namespace {

QUrl testView(const char *file)
{
    return QUrl::fromLocalFile(QStringLiteral(NAVIGATION_TEST_VIEWS) + u'/' + QLatin1StringView(file));
}

const QColor pageColour(0x2E, 0x7D, 0x32);
const QColor dialogColour(0xFA, 0xFA, 0xFA);
const QColor startColour(0x15, 0x65, 0xC0);

// Loads the navigator view in an offscreen window over a router whose pages are plain test views.
class NavigatorViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qml_register_types_Tavrimo_Kit(); }

    NavigatorViewTest()
    {
        registerView("/", "TestPage.qml", startColour);
        registerView("/quiz", "TestPage.qml");
        registerView("/exam_statistics", "LatePage.qml");
        registerView("/detailed_quiz_results", "AfterTransitionPage.qml");
        for (const char *name : {"/confirm_quiz_exit", "/sync_progress_offer_dialog", "/choice_sprint_time"})
            registerView(name, "TestDialog.qml", dialogColour);
        const QVariantMap withRouter{{QStringLiteral("router"), QVariant::fromValue(&router)}};
        registerView("/remove_course_progress_dialog", "KitDialog.qml", dialogColour, withRouter);
        registerView("/end_quiz_dialog", "FocusDialog.qml", dialogColour, withRouter);
        registerView("/courses", "ScaffoldPage.qml");
        registerView("/home", "ScaffoldPage.qml");
        registerView("/learn_questions", "TwoButtonsPage.qml");
        registerView("/sync_progress_settings_page", "CardsPage.qml");
        registerView("/notifications_page", "TestPage.qml");
        registerView("/quiz_results", "OpenerPage.qml");
        registerView("/choice_questions_count/mistakes", "ChipSheet.qml", dialogColour);

        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.addImageProvider(QLatin1String(tavrimo::TintedIconProvider::providerId),
                                new tavrimo::TintedIconProvider);
        view = testing_support::showNavigatorView(engine, router, window, QSize(900, 600));
        router.openInitialRoute();
        settle("start");
    }

    void registerView(const char *name, const char *file, QColor colour = pageColour, QVariantMap extra = {})
    {
        extra.insert(QStringLiteral("title"), QString::fromLatin1(name));
        extra.insert(QStringLiteral("color"), colour);
        pages.registerPage(QString::fromLatin1(name), [file, extra](const QVariant &, tavrimo::Route &) {
            return tavrimo::Page{testView(file), extra};
        });
    }

    // "tooltip_dialog": the application's one-time hint.
    void registerHint()
    {
        pages.registerPage(QStringLiteral("tooltip_dialog"), [this](const QVariant &, tavrimo::Route &) {
            return tavrimo::Page{QUrl(QStringLiteral("qrc:/Tavrimo/Tooltips/screens/TooltipDialog.qml")),
                                 {{QStringLiteral("router"), QVariant::fromValue<QObject *>(&router)},
                                  {QStringLiteral("text"), QStringLiteral("Подсказка о режиме")}}};
        });
    }

    // Waits for every transition to finish, then grabs the window and keeps a copy to look at.
    QImage settle(const char *shot)
    {
        EXPECT_TRUE(testing_support::settleRoutes(window, *router.navigator())) << shot;
        QImage image = window.grabWindow();
        testing_support::saveScreenshot(image, QStringLiteral("navigation_%1").arg(QLatin1StringView(shot)));
        return image;
    }

    void resize(int width, int height)
    {
        window.resize(width, height);
        view->setSize(window.size());
    }

    // The last visible item of that object name in the drawing order: the one of the top route.
    QQuickItem *named(const char *name) { return testing_support::shownItem(view.get(), QString::fromLatin1(name)); }

    QList<QQuickItem *> allNamed(QQuickItem *item, const QString &name)
    {
        QList<QQuickItem *> found;
        if (item->objectName() == name)
            found << item;
        for (QQuickItem *child : item->childItems())
            found += allNamed(child, name);
        return found;
    }

    QPoint centreOf(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    QQuickItem *focused() { return window.activeFocusItem(); }

    // Keeps pictures of the window as it is now at the smallest and a large size, light and dark; then back to the
    // test's own size and light.
    void shootEverySize(const char *shot)
    {
        auto *theme =
            engine.singletonInstance<tavrimo::ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"));
        for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
            for (const bool dark : {false, true}) {
                theme->setTheme(tavrimo::AppThemeBuilder::build(dark, true));
                resize(size.width(), size.height());
                EXPECT_TRUE(testing_support::settle(window, [&] { return testing_support::coloursSettled(*theme); }));
                testing_support::saveScreenshot(window.grabWindow(),
                                                QStringLiteral("navigation_%1_%2x%3_%4")
                                                    .arg(QLatin1StringView(shot))
                                                    .arg(size.width())
                                                    .arg(size.height())
                                                    .arg(dark ? "dark" : "light"));
            }
        }
        theme->setTheme(tavrimo::AppThemeBuilder::build(false, true));
        resize(900, 600);
        EXPECT_TRUE(testing_support::settle(window, [&] { return testing_support::coloursSettled(*theme); }));
    }

    int routeCount() { return int(router.navigator()->stack().size()); }

    // A page whose content comes after it ("/exam_statistics") over "/home", both held, then released: returns the
    // top page, made at once; the home page waits for its content.
    QQuickItem *releaseHeldPageOverHome();
    // Whether the home page is made within `ms` (a page being made comes a slice per frame).
    bool homeMadeWithin(int ms);

    tavrimo::PageFactoryRegistry pages;
    tavrimo::RouteGenerator routes{pages, tavrimo::appRouteTables()};
    tavrimo::FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    tavrimo::AppRouter router{routes, pages, crashReporter, lifecycle};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

QQuickItem *itemWithTitle(QQuickItem *item, const QString &title)
{
    if (item->property("title").toString() == title)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = itemWithTitle(child, title))
            return found;
    }
    return nullptr;
}

bool showsText(QQuickItem *item, const QString &text)
{
    if (item->isVisible() && item->property("text").toString() == text)
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&text](QQuickItem *child) { return showsText(child, text); });
}

bool near(QColor actual, QColor expected)
{
    return std::abs(actual.red() - expected.red()) <= 3 && std::abs(actual.green() - expected.green()) <= 3
        && std::abs(actual.blue() - expected.blue()) <= 3;
}

QColor dimmed(QColor colour, double barrierOpacity)
{
    const double keep = 1 - barrierOpacity;
    return QColor::fromRgbF(colour.redF() * keep, colour.greenF() * keep, colour.blueF() * keep);
}

TEST_F(NavigatorViewTest, AfterRouteTransitionWaitsForThePushToFinish)
{
    router.push(QStringLiteral("/detailed_quiz_results"));
    QQuickItem *page = itemWithTitle(view.get(), QStringLiteral("/detailed_quiz_results"));
    ASSERT_TRUE(page);
    // It looks for its route on a later turn; found while the push still runs, it must not fire yet.
    QObject *waiter = page->childItems().value(0);
    ASSERT_TRUE(waiter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiter->property("routeView").value<QObject *>() != nullptr; },
                                testing_support::kSettleTimeoutMs));
    EXPECT_EQ(page->property("completions").toInt(), 0);

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return page->property("completions").toInt() == 1; }, testing_support::kSettleTimeoutMs));
    ASSERT_TRUE(testing_support::settleRoutes(window, *router.navigator()));

    EXPECT_EQ(page->property("completions").toInt(), 1);
}

TEST_F(NavigatorViewTest, PushedPageSlidesInFromTheRightAndShiftsThePageBelow)
{
    router.push(QStringLiteral("/quiz"));
    QQuickItem *quiz = itemWithTitle(view.get(), QStringLiteral("/quiz"));
    QQuickItem *start = itemWithTitle(view.get(), QStringLiteral("/"));
    ASSERT_TRUE(quiz && start);
    EXPECT_EQ(quiz->mapToScene({}).x(), window.width());
    QQuickItem *quizRoute = quiz->parentItem()->parentItem();
    EXPECT_TRUE(quizRoute->property("busy").toBool());

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return quiz->mapToScene({}).x() < window.width(); }, testing_support::kSettleTimeoutMs));
    testing_support::saveScreenshot(window.grabWindow(), QStringLiteral("navigation_sliding-page"));
    const QImage settled = settle("pushed-page");

    EXPECT_EQ(quiz->mapToScene({}).x(), 0);
    EXPECT_FALSE(quizRoute->property("busy").toBool());
    EXPECT_EQ(start->mapToScene({}).x(), -window.width() / 3);
    EXPECT_TRUE(near(settled.pixelColor(20, 300), pageColour));
    EXPECT_TRUE(near(settled.pixelColor(880, 300), pageColour));
}

TEST_F(NavigatorViewTest, DialogIsCentredOverADarkBarrierAndATapOnTheBarrierDismissesIt)
{
    router.push(QStringLiteral("/confirm_quiz_exit"));
    const QImage image = settle("open-dialog");

    EXPECT_TRUE(near(image.pixelColor(450, 300), dialogColour));
    EXPECT_TRUE(near(image.pixelColor(20, 20), dimmed(startColour, 0.54)));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(450, 300));
    EXPECT_EQ(routeCount(), 2) << "a tap on the dialog itself";
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(routeCount(), 1);
}

TEST_F(NavigatorViewTest, BlockingDialogStaysOnBarrierTapAndEscape)
{
    router.push(QStringLiteral("/sync_progress_offer_dialog"));
    settle("blocking-dialog");

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(&window, Qt::Key_Escape);

    EXPECT_EQ(routeCount(), 2);
}

TEST_F(NavigatorViewTest, SheetRisesFromTheBottomOverAGreyBarrier)
{
    router.push(QStringLiteral("/choice_sprint_time"));
    const QImage image = settle("sheet");

    EXPECT_TRUE(near(image.pixelColor(450, 590), dialogColour));
    QColor grey(0x61, 0x61, 0x61);
    const QColor expected =
        QColor::fromRgbF(startColour.redF() * 0.4 + grey.redF() * 0.6, startColour.greenF() * 0.4 + grey.greenF() * 0.6,
                         startColour.blueF() * 0.4 + grey.blueF() * 0.6);
    EXPECT_TRUE(near(image.pixelColor(450, 20), expected));
}

TEST_F(NavigatorViewTest, SheetDraggedDownByMoreThanHalfItsHeightIsDismissed)
{
    router.push(QStringLiteral("/choice_sprint_time"));
    settle("sheet-before-drag");

    const auto drag = [this](int distance) {
        QPoint at(450, 480);
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        for (int moved = 0; moved < distance; moved += 10) {
            at.ry() += 10;
            QTest::mouseMove(&window, at);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    };
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(450, 480));
    drag(40);
    EXPECT_EQ(routeCount(), 2);
    drag(100);
    EXPECT_EQ(routeCount(), 1);
}

TEST_F(NavigatorViewTest, SheetLetGoShortOfHalfItsHeightSpringsBack)
{
    router.push(QStringLiteral("/choice_sprint_time"));
    settle("sheet-before-short-drag");
    QQuickItem *sheet = itemWithTitle(view.get(), QStringLiteral("/choice_sprint_time"));
    ASSERT_TRUE(sheet);
    const qreal top = sheet->mapToScene({}).y();

    QPoint at(450, 480);
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    for (int step = 0; step < 6; ++step) {
        at.ry() += 10;
        QTest::mouseMove(&window, at, 16);
    }
    EXPECT_GT(sheet->mapToScene({}).y(), top) << "the sheet follows the pointer";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at, 16);
    EXPECT_GT(sheet->mapToScene({}).y(), top) << "it glides back, not jumps";
    settle("sheet-after-short-drag");

    EXPECT_EQ(routeCount(), 2);
    EXPECT_EQ(sheet->mapToScene({}).y(), top);
}

TEST_F(NavigatorViewTest, EscapeAndTheMouseBackButtonPopTheTopPage)
{
    router.push(QStringLiteral("/quiz"));
    router.push(QStringLiteral("/quiz"));
    settle("two-pages");

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(routeCount(), 2);
    QTest::mouseClick(&window, Qt::BackButton, {}, QPoint(450, 300));
    EXPECT_EQ(routeCount(), 1);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(routeCount(), 1);
}

TEST_F(NavigatorViewTest, UnknownNameShowsTheErrorPage)
{
    router.push(QStringLiteral("/nowhere"));
    settle("error-page");

    EXPECT_TRUE(showsText(view.get(), QStringLiteral("ERROR")));
    EXPECT_TRUE(showsText(view.get(), QStringLiteral("Error")));
}

TEST_F(NavigatorViewTest, LoadingOverlayCoversEverythingWhileShown)
{
    router.loadingOverlayController()->show();
    const QImage image = settle("loading-overlay");

    EXPECT_TRUE(near(image.pixelColor(20, 20), dimmed(startColour, 0.4)));
    router.loadingOverlayController()->hide();
    EXPECT_TRUE(near(settle("overlay-hidden").pixelColor(20, 20), startColour));
}

TEST_F(NavigatorViewTest, KitDialogTakesItsNaturalSizeAndScrollsWhileItsActionsStayInSight)
{
    resize(800, 600);
    router.push(QStringLiteral("/remove_course_progress_dialog"));
    const QImage image = settle("long-dialog-800x600");

    QQuickItem *confirm = named("confirm");
    ASSERT_TRUE(confirm);
    QQuickItem *dialog = confirm->parentItem()->parentItem();
    EXPECT_EQ(dialog->width(), 400);
    EXPECT_EQ(dialog->height(), 600 - 48 - 60);
    EXPECT_EQ(dialog->mapToScene({}).toPoint(), QPoint(200, 54));
    const QRectF action = confirm->mapRectToScene(QRectF(0, 0, confirm->width(), confirm->height()));
    EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(action)) << "the actions stay inside the window";
    EXPECT_FALSE(near(image.pixelColor(400, 300), dimmed(startColour, 0.54))) << "the surface is drawn";

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(routeCount(), 1) << "the barrier beside the dialog still dismisses it";
}

TEST_F(NavigatorViewTest, ALeavingDialogTakesNoMoreClicks)
{
    auto quiz = router.push(QStringLiteral("/quiz"));
    auto answer = router.push(QStringLiteral("/end_quiz_dialog"));
    settle("focus-dialog");
    ASSERT_TRUE(named("yes"));
    const QPoint yes = centreOf(named("yes"));

    QTest::mouseClick(&window, Qt::LeftButton, {}, yes);
    QTest::mouseClick(&window, Qt::LeftButton, {}, yes, 60);
    settle("after-double-click");

    EXPECT_EQ(routeCount(), 2);
    EXPECT_TRUE(answer.isReady());
    EXPECT_FALSE(quiz.isReady());
}

TEST_F(NavigatorViewTest, TheTopRouteOwnsTheKeyboardAndGivesItBackWhenItCloses)
{
    router.push(QStringLiteral("/courses"));
    settle("scaffold-page");
    QQuickItem *pageButton = named("pageButton");
    ASSERT_TRUE(pageButton);
    EXPECT_EQ(focused(), pageButton);

    router.push(QStringLiteral("/end_quiz_dialog"));
    settle("dialog-over-page");
    EXPECT_EQ(focused(), named("yes")) << "focus enters the dialog at its first control";
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&window, Qt::Key_Tab);
        EXPECT_TRUE(focused() == named("yes") || focused() == named("no")) << "Tab stays in the dialog";
    }
    QTest::keyClick(&window, Qt::Key_Backtab);
    QTest::keyClick(&window, Qt::Key_Backtab);
    EXPECT_TRUE(focused() == named("yes") || focused() == named("no")) << "Shift+Tab stays in the dialog";
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(pageButton->property("presses").toInt(), 0);

    router.back();
    settle("dialog-closed");
    EXPECT_EQ(focused(), pageButton);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(pageButton->property("presses").toInt(), 1);
}

// The one-time hint opens with the keyboard on "Понятно": Return closes it and keeps the hints, whether the hint
// comes over a page with the keyboard or over nothing focused.
TEST_F(NavigatorViewTest, AOneTimeHintAnswersReturnWithUnderstood)
{
    registerHint();
    for (const bool overPage : {false, true}) {
        SCOPED_TRACE(overPage ? "over a page" : "over the start");
        if (overPage) {
            router.push(QStringLiteral("/courses"));
            settle("hint-page");
        }
        auto answer = router.push(QStringLiteral("tooltip_dialog"));
        settle("hint");
        if (overPage)
            shootEverySize("hint");
        EXPECT_TRUE(testing_support::focusIsIn(window, named("understood")));
        QTest::keyClick(&window, Qt::Key_Return);
        EXPECT_EQ(testing_support::await(std::move(answer)).toString(), QStringLiteral("hidden"));
    }
}

// A hint takes the keyboard onto "Понятно" as it is made, before it is the top route. Seen from the page under it,
// "Понятно" is the control before its first one and before the page itself in the window's Tab order, but no
// Shift+Tab left the page: its last control must not take the keyboard (and scroll its list there). Closing the hint
// by mouse gives the page back what it had: nothing framed on a page just opened (a course's first start), or the
// control it had.
TEST_F(NavigatorViewTest, AHintClosedByMouseLeavesThePagesKeyboardWhereItWas)
{
    registerHint();
    for (const bool tabbed : {false, true}) {
        SCOPED_TRACE(tabbed ? "the first control focused" : "nothing focused");
        router.replaceRoot(QStringLiteral("/learn_questions"));
        settle("hint-page");
        if (tabbed)
            QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem *const before = focused();
        ASSERT_EQ(before == named("first"), tabbed);

        auto answer = router.push(QStringLiteral("tooltip_dialog"));
        settle("hint-over-page");
        EXPECT_TRUE(testing_support::focusIsIn(window, named("understood")));
        ASSERT_TRUE(testing_support::clickCentre(window, named("skipTooltips")));
        EXPECT_EQ(testing_support::await(std::move(answer)).toString(), QStringLiteral("skipNextTooltips"));
        settle("hint-closed");
        EXPECT_EQ(focused(), before);
        EXPECT_FALSE(named("second")->hasActiveFocus());
    }
}

// Tab and Shift+Tab go round the controls of the route on top; on the way round they pass through the pages below it
// in the window's order, each of which would keep the control passed as its own. The page under it gets back the
// control it had when the route above closes, whether that is a dialog (the one-time hint) or a page.
TEST_F(NavigatorViewTest, GoingRoundTheRouteAboveLeavesThePageBelowItsControl)
{
    registerHint();
    const struct {
        Qt::Key key;
        // The page's control that the key does not pass first on its way round: the one the page had.
        const char *kept;
    } keys[] = {{Qt::Key_Tab, "second"}, {Qt::Key_Backtab, "first"}};
    for (const char *cover : {"tooltip_dialog", "/learn_questions"}) {
        for (const auto &k : keys) {
            SCOPED_TRACE(std::string(cover) + (k.key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
            router.replaceRoot(QStringLiteral("/learn_questions"));
            settle("round-page");
            QTest::keyClick(&window, k.key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
            QQuickItem *const kept = named(k.kept);
            ASSERT_EQ(focused(), kept);
            auto answer = router.push(QString::fromLatin1(cover));
            settle("round-cover");
            // Both controls of the route above and once more: once round at least.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(&window, k.key);
            ASSERT_TRUE(testing_support::settle(window));
            QTest::keyClick(&window, Qt::Key_Escape);
            settle("round-closed");
            ASSERT_EQ(routeCount(), 1);
            EXPECT_EQ(focused(), kept);
        }
    }
}

TEST_F(NavigatorViewTest, TabEntersAPushedPageThatFocusedNothingAtItsFirstOrLastControl)
{
    router.replaceRoot(QStringLiteral("/home"));
    settle("focused-page-below");
    for (const auto &[key, expected] : {std::pair{Qt::Key_Tab, "first"}, std::pair{Qt::Key_Backtab, "second"}}) {
        router.push(QStringLiteral("/learn_questions"));
        settle("unfocused-page");
        QTest::keyClick(&window, key);
        EXPECT_EQ(focused(), named(expected)) << expected;
        router.back();
        settle("unfocused-page-closed");
    }
}

TEST_F(NavigatorViewTest, LoadingOverlayTakesEveryKeyAndEscape)
{
    router.push(QStringLiteral("/courses"));
    settle("overlay-page");
    QQuickItem *pageButton = named("pageButton");
    ASSERT_TRUE(pageButton);

    router.loadingOverlayController()->show();
    ASSERT_TRUE(testing_support::settle(window, [&] { return view->property("overlayShown").toBool(); }));
    EXPECT_FALSE(named("stopLoading")) << "work that cannot stop offers no \"Отмена\"";
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::mouseClick(&window, Qt::BackButton, {}, QPoint(450, 300));
    EXPECT_EQ(routeCount(), 2);
    EXPECT_EQ(pageButton->property("presses").toInt(), 0);

    router.loadingOverlayController()->hide();
    ASSERT_TRUE(testing_support::settle(window, [&] { return !view->property("overlayShown").toBool(); }));
    EXPECT_EQ(focused(), pageButton);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(routeCount(), 1);
}

// An overlay without "Отмена" offered nothing to click: the page takes its next click the moment it goes, a press
// held as a person holds it.
TEST_F(NavigatorViewTest, APlainLoadingOverlayLeavesThePagesNextClickWorking)
{
    router.push(QStringLiteral("/courses"));
    settle("plain-overlay-page");
    QQuickItem *pageButton = named("pageButton");
    ASSERT_TRUE(pageButton);

    router.loadingOverlayController()->show();
    ASSERT_TRUE(testing_support::settle(window, [&] { return view->property("overlayShown").toBool(); }));
    router.loadingOverlayController()->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->property("overlayShown").toBool(); }));

    const QPoint centre = centreOf(pageButton);
    QTest::mouseMove(&window, centre);
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    QTest::qWait(100);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
    EXPECT_EQ(pageButton->property("presses").toInt(), 1);
}

// The overlay goes under the pointer, and the page takes the next click at once, unless the press before it landed on
// the overlay within the double-click interval: that click is a double click's second half, aimed at the overlay.
TEST_F(NavigatorViewTest, AfterTheLoadingOverlayThePageLosesOnlyADoubleClicksSecondHalf)
{
    enum class FirstClick { None, LongBefore, AsItGoes };
    const struct {
        const char *name;
        bool stoppable;
        FirstClick firstClick;
        int pagePresses;
    } cases[] = {
        {"untouched overlay", false, FirstClick::None, 1},
        {"untouched stoppable work that ends by itself", true, FirstClick::None, 1},
        {"a click on the overlay long before the work ends", true, FirstClick::LongBefore, 1},
        {"a double click begun on the overlay as the work ends", false, FirstClick::AsItGoes, 0},
        {"a double click begun on \"Отмена\"'s overlay as the work ends", true, FirstClick::AsItGoes, 0},
    };
    router.push(QStringLiteral("/courses"));
    settle("overlay-page");
    const int doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem *pageButton = named("pageButton");
        ASSERT_TRUE(pageButton);
        const int pressesBefore = pageButton->property("presses").toInt();
        testing_support::TestGate gate;
        auto &overlay = *router.loadingOverlayController();
        auto work = c.stoppable
            ? overlay.wrapStoppable([&gate](const tavrimo::StopRequest *) { return gate.passage(); })
            : overlay.wrap([&gate] { return gate.passage(); });
        ASSERT_TRUE(testing_support::settle(window, [&] { return view->property("overlayShown").toBool(); }));
        const auto workEnds = [&] {
            gate.open();
            testing_support::await(std::move(work));
            ASSERT_FALSE(view->property("overlayShown").toBool());
        };

        const QPoint centre = centreOf(pageButton);
        if (c.firstClick == FirstClick::AsItGoes) {
            ASSERT_TRUE(
                testing_support::doubleClickCentre(window, pageButton, testing_support::kDoubleClickGapMs, workEnds));
        } else {
            if (c.firstClick == FirstClick::LongBefore) {
                QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
                QTest::qWait(doubleClickMs + 100);
            }
            workEnds();
            // A click of the person's own, at once.
            QTest::mousePress(&window, Qt::LeftButton, {}, centre);
            QTest::qWait(testing_support::kClickHoldMs);
            QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
        }
        EXPECT_EQ(pageButton->property("presses").toInt() - pressesBefore, c.pagePresses);
        ASSERT_TRUE(testing_support::settle(window));
    }
}

// A tile that opens a dialog or a sheet opens it however it is clicked, and it stays open: the second half of a double
// click lands on the barrier, or on a button the dialog brought under the pointer, and does nothing there. Once the
// dialog has been open a while, a click on its barrier closes it as before.
TEST_F(NavigatorViewTest, AClickThatOpensADialogOpensItOnceHoweverItIsClicked)
{
    const struct {
        const char *name;
        const char *route;
        // The dialog's button that comes under the tile, or none: the tile lies under the barrier.
        const char *under;
    } dialogs[] = {
        {"the barrier under the tile", "/confirm_quiz_exit", nullptr},
        {"a dialog's button under the tile", "/end_quiz_dialog", "yes"},
        {"a sheet's button under the tile", "/choice_questions_count/mistakes", "sheetButton"},
    };
    const struct {
        const char *name;
        std::function<::testing::AssertionResult(QQuickItem *)> click;
    } clicks[] = {
        {"a brisk click", [&](QQuickItem *tile) { return testing_support::heldClickCentre(window, tile); }},
        {"a click held long",
         [&](QQuickItem *tile) {
             return testing_support::heldClickCentre(window, tile, testing_support::kSlowClickHoldMs);
         }},
        {"a double click 100 ms apart",
         [&](QQuickItem *tile) { return testing_support::doubleClickCentre(window, tile, 100); }},
        {"a double click 150 ms apart",
         [&](QQuickItem *tile) { return testing_support::doubleClickCentre(window, tile, 150); }},
    };
    router.push(QStringLiteral("/quiz_results"));
    settle("opener-page");
    QQuickItem *page = itemWithTitle(view.get(), QStringLiteral("/quiz_results"));
    ASSERT_TRUE(page);
    // The page asks; the router opens the route at the next turn of the event loop, as a feature's router does.
    QString opens;
    std::vector<QCoro::Task<QVariant>> opened;
    QTimer opening;
    opening.setSingleShot(true);
    QObject::connect(&opening, &QTimer::timeout, [&] { opened.push_back(router.push(opens)); });
    QObject::connect(page, page->metaObject()->method(page->metaObject()->indexOfSignal("openAsked()")), &opening,
                     opening.metaObject()->method(opening.metaObject()->indexOfSlot("start()")));
    const int doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();

    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        opens = QString::fromLatin1(dialog.route);
        QPoint spot(100, 100);
        if (dialog.under) {
            router.push(opens);
            settle("opener-dialog-measured");
            ASSERT_TRUE(named(dialog.under));
            spot = centreOf(named(dialog.under));
            router.back();
            settle("opener-dialog-closed");
        }
        page->setProperty("spot", spot);
        for (const auto &click : clicks) {
            SCOPED_TRACE(click.name);
            QQuickItem *tile = named("opener");
            ASSERT_TRUE(tile);
            ASSERT_TRUE(click.click(tile));
            settle("opener-clicked");
            EXPECT_EQ(routeCount(), 3) << "the dialog is not open";
            QQuickItem *shown = routeCount() == 3 ? itemWithTitle(view.get(), opens) : nullptr;
            if (!shown)
                continue;
            EXPECT_EQ(shown->property("presses").toInt(), 0) << "the sheet's button was pressed";

            QTest::qWait(doubleClickMs);
            QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(8, 8));
            settle("opener-dismissed");
            EXPECT_EQ(routeCount(), 2) << "a click on the barrier left the dialog open";
        }
    }
}

// A double click on the button that closes a dialog closes it, and its second half, coming once the dialog is gone,
// does not press what the dialog covered.
TEST_F(NavigatorViewTest, TheSecondHalfOfADoubleClickThatClosedADialogReachesNothingUnderIt)
{
    router.push(QStringLiteral("/quiz_results"));
    settle("opener-page");
    QQuickItem *page = itemWithTitle(view.get(), QStringLiteral("/quiz_results"));
    ASSERT_TRUE(page);
    QSignalSpy opens(page, SIGNAL(openAsked()));

    for (const int gapMs : {100, 200, 300}) {
        SCOPED_TRACE(gapMs);
        auto answer = router.push(QStringLiteral("/end_quiz_dialog"));
        settle("closing-dialog");
        QQuickItem *yes = named("yes");
        ASSERT_TRUE(yes);
        page->setProperty("spot", centreOf(yes));
        ASSERT_TRUE(testing_support::doubleClickCentre(window, yes, gapMs));
        settle("closing-dialog-double-clicked");
        EXPECT_TRUE(answer.isReady()) << "the dialog did not close";
        EXPECT_EQ(routeCount(), 2);
        EXPECT_EQ(opens.count(), 0) << "the second click pressed the tile under the dialog";
        opens.clear();
    }
}

// A route opened by a click gives the keyboard back to the control clicked, not to one the keys reached before: the
// page neither jumps back to that one nor leaves the keyboard nowhere.
TEST_F(NavigatorViewTest, ARouteOpenedByAClickGivesTheKeyboardBackToTheControlClicked)
{
    const struct {
        const char *name;
        const char *route;
    } routes[] = {
        {"a dialog", "/end_quiz_dialog"},
        {"a sheet", "/choice_questions_count/mistakes"},
        {"a page", "/quiz"},
    };
    router.push(QStringLiteral("/quiz_results"));
    settle("opener-page");
    QQuickItem *page = itemWithTitle(view.get(), QStringLiteral("/quiz_results"));
    ASSERT_TRUE(page);
    QString opens;
    QTimer opening;
    opening.setSingleShot(true);
    QObject::connect(&opening, &QTimer::timeout, [&] { router.push(opens); });
    QObject::connect(page, SIGNAL(openAsked()), &opening, SLOT(start()));
    QQuickItem *tile = named("opener");
    QQuickItem *holder = named("keyboardHolder");
    ASSERT_TRUE(tile && holder);

    for (const auto &route : routes) {
        SCOPED_TRACE(route.name);
        opens = QString::fromLatin1(route.route);
        for (int tab = 0; tab < 4 && !(focused() && ItemTree().holds(holder, focused())); ++tab)
            QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(focused() && ItemTree().holds(holder, focused())) << "the keys reach the other control";

        ASSERT_TRUE(testing_support::heldClickCentre(window, tile));
        settle("opened-by-click");
        ASSERT_EQ(routeCount(), 3);
        QTest::keyClick(&window, Qt::Key_Escape);
        settle("closed-by-escape");
        ASSERT_EQ(routeCount(), 2);
        EXPECT_TRUE(focused() && ItemTree().holds(tile, focused())) << "the keyboard is not back on the tile clicked";
    }
}

// A click made before the keyboard last moved opened nothing that is open now: a dialog opened by keys gives the
// keyboard back to the control the keys reached, not to the one clicked before, whether that click opened nothing
// or a dialog since closed.
TEST_F(NavigatorViewTest, ADialogOpenedByKeysAfterAClickGivesTheKeyboardBackToTheControlTheKeysReached)
{
    const struct {
        const char *name;
        const char *clicked;
        const char *reached;
        bool holderOpens;
        Qt::Key opens;
    } cases[] = {
        {"a click that opened nothing", "keyboardHolder", "opener", false, Qt::Key_Space},
        {"a click that opened a dialog since closed", "opener", "keyboardHolder", true, Qt::Key_Return},
    };
    router.push(QStringLiteral("/quiz_results"));
    settle("opener-page");
    QQuickItem *page = itemWithTitle(view.get(), QStringLiteral("/quiz_results"));
    ASSERT_TRUE(page);
    QTimer opening;
    opening.setSingleShot(true);
    QObject::connect(&opening, &QTimer::timeout, [&] { router.push(QStringLiteral("/end_quiz_dialog")); });
    QObject::connect(page, SIGNAL(openAsked()), &opening, SLOT(start()));

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        page->setProperty("holderOpens", c.holderOpens);
        QQuickItem *clicked = named(c.clicked);
        QQuickItem *reached = named(c.reached);
        ASSERT_TRUE(clicked && reached);
        ASSERT_TRUE(testing_support::heldClickCentre(window, clicked));
        settle("clicked");
        if (routeCount() == 3) {
            QTest::keyClick(&window, Qt::Key_Escape);
            settle("closed-by-escape");
        }
        ASSERT_EQ(routeCount(), 2);

        ASSERT_TRUE(testing_support::tabTo(window, reached, 4)) << "the keys reach the other control";
        QTest::keyClick(&window, c.opens);
        settle("opened-by-keys");
        ASSERT_EQ(routeCount(), 3);
        QTest::keyClick(&window, Qt::Key_Escape);
        settle("closed-by-escape");
        ASSERT_EQ(routeCount(), 2);
        EXPECT_TRUE(testing_support::focusIsIn(window, reached)) << "the keyboard is not back where the keys left it";
    }
}

// Work that can stop shows "Отмена" on the overlay; that, Escape or the mouse back button stop it and give the window
// back at once, with the page under it still there.
TEST_F(NavigatorViewTest, AStoppableLoadingOverlayStopsOnEscapeTheBackButtonOrItsButton)
{
    router.push(QStringLiteral("/courses"));
    settle("stoppable-overlay-page");
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"back button", [&] { QTest::mouseClick(&window, Qt::BackButton, {}, QPoint(450, 300)); }},
        {"Отмена", [&] { ASSERT_TRUE(testing_support::clickCentre(window, named("stopLoading"))); }},
    };
    for (const auto &[way, stop] : ways) {
        SCOPED_TRACE(way);
        testing_support::TestGate gate;
        auto work = router.loadingOverlayController()->wrapStoppable([&gate](const tavrimo::StopRequest *request) {
            QObject::connect(request, &tavrimo::StopRequest::stopRequested, [&gate] { gate.open(); });
            return gate.passage();
        });
        ASSERT_TRUE(testing_support::settle(window, [&] { return named("stopLoading"); }));
        if (std::string_view(way) == "Escape")
            shootEverySize("stoppable_overlay");
        stop();
        testing_support::await(std::move(work));
        ASSERT_TRUE(testing_support::settle(window, [&] { return !view->property("overlayShown").toBool(); }));
        EXPECT_EQ(routeCount(), 2);
    }
}

// Work started under other stoppable work: a double click on "Отмена" stops the newest only; the older one keeps
// the overlay and its "Отмена", which a later click stops.
TEST_F(NavigatorViewTest, ADoubleClickOnStopStopsOnlyTheNewestWork)
{
    router.push(QStringLiteral("/courses"));
    settle("stoppable-overlay-page");
    auto &overlay = *router.loadingOverlayController();
    testing_support::TestGate olderGate;
    testing_support::TestGate newerGate;
    bool olderStopped = false;
    bool newerStopped = false;
    const auto stoppingBy = [](testing_support::TestGate &gate, bool &stopped) {
        return [&gate, &stopped](const tavrimo::StopRequest *request) {
            QObject::connect(request, &tavrimo::StopRequest::stopRequested, [&gate, &stopped] {
                stopped = true;
                gate.open();
            });
            return gate.passage();
        };
    };
    auto older = overlay.wrapStoppable(stoppingBy(olderGate, olderStopped));
    auto newer = overlay.wrapStoppable(stoppingBy(newerGate, newerStopped));
    ASSERT_TRUE(testing_support::settle(window, [&] { return named("stopLoading"); }));

    ASSERT_TRUE(testing_support::doubleClickCentre(window, named("stopLoading")));
    testing_support::await(std::move(newer));
    ASSERT_TRUE(testing_support::settle(window));
    EXPECT_TRUE(newerStopped);
    EXPECT_FALSE(olderStopped) << "the second click stopped the older work too";
    EXPECT_TRUE(view->property("overlayShown").toBool());

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(testing_support::clickCentre(window, named("stopLoading")));
    testing_support::await(std::move(older));
    ASSERT_TRUE(testing_support::settle(window, [&] { return !view->property("overlayShown").toBool(); }));
    EXPECT_EQ(routeCount(), 2);
}

TEST_F(NavigatorViewTest, ScaffoldShowsABackButtonOnlyAboveAnotherRouteAndItPopsThePage)
{
    router.replaceRoot(QStringLiteral("/home"));
    settle("home-first-route");
    EXPECT_FALSE(named("backButton"));

    router.push(QStringLiteral("/courses"));
    settle("courses-over-home");
    QQuickItem *back = named("backButton");
    ASSERT_TRUE(back);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&window, Qt::Key_Backtab);
    EXPECT_TRUE(back->isAncestorOf(focused())) << "the back button comes first in reading order";
    QTest::keyClick(&window, Qt::Key_Space);
    settle("back-pressed");
    EXPECT_EQ(routeCount(), 1);

    router.push(QStringLiteral("/courses"));
    settle("courses-again");
    ASSERT_TRUE(named("backButton"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(named("backButton")));
    EXPECT_EQ(routeCount(), 1);
}

TEST_F(NavigatorViewTest, HeaderTakesTheClicksAndAClickElsewhereTakesTheFocusFromTheSearchField)
{
    router.push(QStringLiteral("/courses"));
    settle("header-page");
    ASSERT_TRUE(named("pill"));
    auto *page = named("pill")->parentItem();
    while (page && page->property("bodyClicks").isNull())
        page = page->parentItem();
    ASSERT_TRUE(page);

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 40));
    EXPECT_EQ(page->property("bodyClicks").toInt(), 0) << "a click on the header";
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(page->property("bodyClicks").toInt(), 1);

    QQuickItem *field = named("pill")->property("field").value<QQuickItem *>();
    ASSERT_TRUE(field);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(field));
    EXPECT_TRUE(field->hasActiveFocus());
    for (char key : {'e', 'k', 'g'})
        QTest::keyClick(&window, key);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("ekg"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(field->hasActiveFocus());
    EXPECT_EQ(page->property("bodyClicks").toInt(), 2) << "the click itself still lands";
}

TEST_F(NavigatorViewTest, HeaderBackgroundStaysInPlaceWhilePagesSlide)
{
    router.push(QStringLiteral("/courses"));
    settle("first-header");
    router.push(QStringLiteral("/courses"));
    const QList<QQuickItem *> backgrounds = allNamed(view.get(), QStringLiteral("headerBackground"));
    ASSERT_EQ(backgrounds.size(), 2);
    QQuickItem *entering = backgrounds.last();
    // Caught while the pages slide: the entering background has started to show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entering->opacity() > 0; }, testing_support::kSettleTimeoutMs));
    testing_support::saveScreenshot(window.grabWindow(), QStringLiteral("navigation_header-cross-fade"));

    EXPECT_GT(entering->parentItem()->mapToScene({}).x(), 100) << "the header's content slides in";
    EXPECT_NEAR(entering->mapToScene({}).x(), 32, 1);
    EXPECT_NEAR(backgrounds.first()->mapToScene({}).x(), 32, 1);
    EXPECT_GT(entering->opacity(), 0);
    EXPECT_LT(entering->opacity(), 1);
    settle("second-header");
    EXPECT_EQ(entering->opacity(), 1);
}

// What lies over a page full of cards, and where on it the mouse clicks.
struct CoverCase {
    const char *name;
    const char *route; // pushed over the cards; none for the loading overlay
    const char *control; // clicked at its centre; none for `at`
    QPoint at;
};

class CoveredRouteTest : public NavigatorViewTest, public ::testing::WithParamInterface<CoverCase> {};

// Qt still offers a press that an item above accepted to the pointer handlers beneath it; a route
// that lies under another must take none of it.
TEST_P(CoveredRouteTest, AClickOnWhatCoversAPageNeverTapsACardBeneath)
{
    const CoverCase &cover = GetParam();
    router.push(QStringLiteral("/sync_progress_settings_page"));
    settle("cards");
    QQuickItem *cards = itemWithTitle(view.get(), QStringLiteral("/sync_progress_settings_page"));
    ASSERT_TRUE(cards);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(450, 300));
    ASSERT_EQ(cards->property("taps").toInt(), 1) << "a card takes a click while nothing covers it";

    if (cover.route)
        router.push(QString::fromLatin1(cover.route));
    else
        router.loadingOverlayController()->show();
    settle(cover.name);
    QPoint at = cover.at;
    if (cover.control) {
        QQuickItem *control = named(cover.control);
        ASSERT_TRUE(control) << cover.control;
        at = centreOf(control);
    }
    QTest::mouseClick(&window, Qt::LeftButton, {}, at);
    QTest::mouseClick(&window, Qt::LeftButton, {}, at, 60);
    settle("after-click");

    EXPECT_EQ(cards->property("taps").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    NavigatorViewTest, CoveredRouteTest,
    ::testing::Values(CoverCase{"dialog-action", "/remove_course_progress_dialog", "cancel", {}},
                      CoverCase{"dialog-confirm", "/remove_course_progress_dialog", "confirm", {}},
                      CoverCase{"dialog-barrier", "/remove_course_progress_dialog", nullptr, {20, 20}},
                      CoverCase{"sheet-button", "/choice_questions_count/mistakes", "sheetButton", {}},
                      CoverCase{"sheet-empty-area", "/choice_questions_count/mistakes", nullptr, {30, 560}},
                      CoverCase{"covering-page", "/notifications_page", nullptr, {450, 300}},
                      CoverCase{"loading-overlay", nullptr, nullptr, {450, 300}}),
    [](const ::testing::TestParamInfo<CoverCase> &info) {
        return QString::fromLatin1(info.param.name).replace(u'-', u'_').toStdString();
    });

// While held, no page is made. Released, the top page is made at once and the page it covers after it,
// a slice per frame, so the covered one never holds up the one on top; both then show as always.
TEST_F(NavigatorViewTest, HeldPagesAreMadeOnReleaseTheTopOneFirst)
{
    engine::SlicedIncubationController incubation;
    engine.setIncubationController(&incubation);
    router.navigator()->setViewsHeld(true);
    router.replaceRoot(QStringLiteral("/home"));
    router.push(QStringLiteral("/quiz"));
    EXPECT_FALSE(itemWithTitle(view.get(), QStringLiteral("/home")));
    EXPECT_FALSE(itemWithTitle(view.get(), QStringLiteral("/quiz")));

    router.navigator()->setViewsHeld(false);
    EXPECT_TRUE(itemWithTitle(view.get(), QStringLiteral("/quiz")));
    EXPECT_FALSE(itemWithTitle(view.get(), QStringLiteral("/home")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemWithTitle(view.get(), QStringLiteral("/home")) != nullptr; },
                                testing_support::kSettleTimeoutMs));
    EXPECT_TRUE(near(settle("held-pages-released").pixelColor(450, 300), pageColour));

    router.navigator()->pop();
    settle("held-pages-home");
    EXPECT_EQ(itemWithTitle(view.get(), QStringLiteral("/home"))->mapToScene({}).x(), 0);
    EXPECT_EQ(routeCount(), 1);
}

QQuickItem *NavigatorViewTest::releaseHeldPageOverHome()
{
    router.navigator()->setViewsHeld(true);
    router.replaceRoot(QStringLiteral("/home"));
    router.push(QStringLiteral("/exam_statistics"));
    router.navigator()->setViewsHeld(false);
    return itemWithTitle(view.get(), QStringLiteral("/exam_statistics"));
}

bool NavigatorViewTest::homeMadeWithin(int ms)
{
    return QTest::qWaitFor([&] { return itemWithTitle(view.get(), QStringLiteral("/home")) != nullptr; }, ms);
}

// A page whose content comes after it (a restored quiz's questions) keeps the pages under it unmade until
// that content is shown, so making them never delays it; a page that leaves the top first releases them too.
TEST_F(NavigatorViewTest, CoveredPagesWaitUntilTheTopPageShowsItsContent)
{
    // Longer than this test: only the content or the top route's going may release them.
    ASSERT_TRUE(view->setProperty("coveredViewsLimit", 600'000));
    for (const bool contentShown : {true, false}) {
        SCOPED_TRACE(contentShown ? "content shown" : "top page popped");
        QQuickItem *top = releaseHeldPageOverHome();
        ASSERT_TRUE(top);
        const Route *topRoute = router.navigator()->top();
        settle("covered-page-waits");
        EXPECT_FALSE(itemWithTitle(view.get(), QStringLiteral("/home")));
        EXPECT_FALSE(topRoute->contentShown());

        if (contentShown) {
            top->setProperty("contentShown", true);
            EXPECT_TRUE(topRoute->contentShown()) << "the route tells those who wait for its content";
        } else {
            router.navigator()->pop();
        }
        EXPECT_TRUE(homeMadeWithin(testing_support::kSettleTimeoutMs));
        settle("covered-page-made");
    }
}

// Content shown and taken back before a frame showed it releases nothing: the pages under it still wait.
TEST_F(NavigatorViewTest, CoveredPagesKeepWaitingWhenTheTopPageTakesItsContentBackBeforeAFrame)
{
    ASSERT_TRUE(view->setProperty("coveredViewsLimit", 600'000));
    QQuickItem *top = releaseHeldPageOverHome();
    ASSERT_TRUE(top);
    settle("covered-page-waits");

    top->setProperty("contentShown", true);
    top->setProperty("contentShown", false);
    ASSERT_TRUE(testing_support::nextFrame(window));
    settle("covered-page-still-waits");
    EXPECT_FALSE(homeMadeWithin(1000));

    top->setProperty("contentShown", true);
    EXPECT_TRUE(homeMadeWithin(testing_support::kSettleTimeoutMs));
}

struct Board {
    static constexpr const char *kind = "board";
    QString title;
    QVariantList rows;
    bool operator==(const Board &) const = default;
};

QVariantMap boardRow(const char *label, const char *colour)
{
    return {{QStringLiteral("label"), QString::fromUtf8(label)}, {QStringLiteral("colour"), QColor(colour)}};
}

// The state holder of BoardPage.qml: its rows are an items model, as the app's long lists are.
class BoardHolder : public TAVRIMO_STATE_HOLDER(tavrimo::StateHolder<Board>) {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
public:
    explicit BoardHolder(QObject *parent) : StateHolder(Board{}, parent)
    {
        tavrimo::followInModel(*this, m_rows, &BoardHolder::rowItems);
    }

    QString title() const { return state().title; }
    QAbstractItemModel *rows() { return &m_rows; }
    QVariantList rowItems() const { return state().rows; }
    void show(Board board) { emitState(std::move(board)); }

private:
    tavrimo::ItemsModel m_rows;
};

// A page hidden under another makes and updates nothing while its holder changes; in sight again, it shows the
// latest state exactly as a page that was never hidden shows it.
TEST_F(NavigatorViewTest, AHiddenPageWaitsAndShowsTheLatestStateOnceInSightAgain)
{
    BoardHolder *holder = nullptr;
    pages.registerPage(QStringLiteral("/streak"), [&holder](const QVariant &, tavrimo::Route &route) {
        holder = new BoardHolder(&route);
        return tavrimo::Page{testView("BoardPage.qml"),
                             {{QStringLiteral("board"), QVariant::fromValue<QObject *>(holder)}}};
    });
    const Board latest{QStringLiteral("Блоки: 2 ошибки"),
                       {boardRow("Блок 1", "#C62828"), boardRow("Блок 3", "#1565C0"), boardRow("Блок 4", "#1565C0")}};
    router.replaceRoot(QStringLiteral("/streak"));
    holder->show({QStringLiteral("Блоки"), {boardRow("Блок 1", "#1565C0"), boardRow("Блок 2", "#1565C0")}});
    settle("board");
    QQuickItem *page = named("boardPage");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->property("rowsMade").toInt(), 2);
    const int updates = page->property("updates").toInt();

    router.push(QStringLiteral("/quiz"));
    settle("board-hidden");
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.navigator()->stack().front()->hidden(); },
                                testing_support::kSettleTimeoutMs));
    holder->show({QStringLiteral("Блоки: 1 ошибка"), {boardRow("Блок 1", "#C62828"), boardRow("Блок 2", "#1565C0")}});
    holder->show(latest);
    settle("board-changed-while-hidden");
    EXPECT_EQ(page->property("rowsMade").toInt(), 2);
    EXPECT_EQ(page->property("updates").toInt(), updates);
    EXPECT_EQ(page->property("shownTitle").toString(), QStringLiteral("Блоки"));

    router.navigator()->pop();
    const QImage shownAgain = settle("board-shown-again");
    EXPECT_EQ(page->property("shownTitle").toString(), latest.title);
    EXPECT_EQ(page->property("rowsMade").toInt(), 3) << "one row added; the others kept";

    router.replaceRoot(QStringLiteral("/streak"));
    holder->show(latest);
    const QImage neverHidden = settle("board-never-hidden");
    EXPECT_EQ(shownAgain, neverHidden);
}

} // namespace
} // namespace navigation_testing

#include "navigator_view_test.moc"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "support/fake_crash_reporter.h"
#include "engine/lifecycle.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

void qml_register_types_Tavrimo();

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
    static void SetUpTestSuite() { qml_register_types_Tavrimo(); }

    NavigatorViewTest()
    {
        registerView("/", "TestPage.qml", startColour);
        registerView("/quiz", "TestPage.qml");
        registerView("/detailed_quiz_results", "AfterTransitionPage.qml");
        for (const char *name : {"/confirm_quiz_exit", "/sync_progress_offer_dialog", "/choice_sprint_time"})
            registerView(name, "TestDialog.qml", dialogColour);

        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tavrimo/components/navigation/AppNavigatorView.qml")));
        view.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("router"), QVariant::fromValue(&router)}})));
        if (!view)
            ADD_FAILURE() << component.errorString().toStdString();
        window.resize(900, 600);
        view->setParentItem(window.contentItem());
        view->setSize(window.size());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        router.openInitialRoute();
        settle("start");
    }

    void registerView(const char *name, const char *file, QColor colour = pageColour)
    {
        pages.registerPage(QString::fromLatin1(name), [name, file, colour](const QVariant &, tavrimo::Route &) {
            return tavrimo::Page{testView(file), {{QStringLiteral("title"), QString::fromLatin1(name)},
                                                  {QStringLiteral("color"), colour}}};
        });
    }

    // Lets every transition finish, then grabs the window and keeps a copy to look at.
    QImage settle(const char *shot)
    {
        QTest::qWait(500);
        QImage image = window.grabWindow();
        image.save(QDir::temp().filePath(QStringLiteral("tavrimo-navigation-%1.png").arg(QLatin1StringView(shot))));
        return image;
    }

    int routeCount() { return int(router.navigator()->stack().size()); }

    tavrimo::PageFactoryRegistry pages;
    tavrimo::RouteGenerator routes{pages};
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
    QTest::qWait(100);
    EXPECT_EQ(page->property("completions").toInt(), 0);

    EXPECT_TRUE(QTest::qWaitFor([&] { return page->property("completions").toInt() == 1; }, 2000));
    QTest::qWait(50);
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

    QTest::qWait(150);
    window.grabWindow().save(QDir::temp().filePath(QStringLiteral("tavrimo-navigation-sliding-page.png")));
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
    QColor grey(0x3D, 0x3D, 0x3D);
    const QColor expected = QColor::fromRgbF(startColour.redF() * 0.4 + grey.redF() * 0.6,
                                             startColour.greenF() * 0.4 + grey.greenF() * 0.6,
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

} // namespace
} // namespace navigation_testing

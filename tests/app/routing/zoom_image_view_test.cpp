/*
 * Opens a picture full screen over a page and checks that a downward drag closes it only when it
 * is long enough and the picture is not zoomed in. The fixture joins the application's route
 * tables, its router and a QML view in a window; the test then zooms step by step, drags with a
 * simulated mouse and reads the route stack and the position of the picture. Routes are left to
 * settle after opening and after the drag, because both change while animations run. Every drag
 * case is run at two window sizes.
 */
#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/routing/shared_pages.h"
#include "app/routing/zoom_image_opener.h"
#include "app/startup/app_route_tables.h"
#include "components/kit/tinted_icon_provider.h"
#include "engine/lifecycle.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string_view>

// Qt generates this function for the QML module. Calling it by name also keeps a linker from
// dropping the registration when the module is linked statically.
void qml_register_types_Tavrimo_Kit();

namespace {

struct ZoomDragCase {
    const char *name;
    // What the user zooms with before the drag, one step a character: the keys "+" and "-", a notch of the wheel up
    // "^" and down "v", an eighth of a notch (a high-resolution wheel) up "u" and down "d".
    const char *zoom;
    // Where the pointer goes from where it is pressed.
    QPoint by;
    // Whether the picture's route should leave the stack, which takes the count from two to one.
    bool closes;
};

// Lengths of 60 and 220 lie on either side of the closing distance. The in-and-out cases add up to
// no zoom, "+++---" giving 3 - 3 = 0, and must then behave like an untouched picture. The fine
// wheel case makes nine turns of 15 each way, 135 in all, so it passes one full notch of 120 in
// small parts.
const ZoomDragCase zoomDrags[] = {
    {"longDragCloses", "", {0, 220}, true},
    {"shortDragSpringsBack", "", {0, 60}, false},
    {"longDragAfterKeysInAndOutCloses", "+++---", {0, 220}, true},
    {"longDragAfterWheelInAndOutCloses", "^^^vvv", {0, 220}, true},
    {"shortDragAfterWheelInAndOutSpringsBack", "^^^vvv", {0, 60}, false},
    {"longDragAfterFineWheelInAndOutCloses", "uuuuuuuuuddddddddd", {0, 220}, true},
    {"dragWhileZoomedInPans", "++", {0, 220}, false},
    {"sidewaysDragSpringsBackToTheCentre", "", {90, 60}, false},
};

// The full-screen picture opened as the application opens it, through its route, over a page.
class ZoomImageViewTest : public ::testing::TestWithParam<std::tuple<QSize, ZoomDragCase>> {
protected:
    static void SetUpTestSuite() { qml_register_types_Tavrimo_Kit(); }

    ZoomImageViewTest()
    {
        // The generator and the router were already made from this registry, as members are built
        // before the constructor body. Pages added now are still found because they are looked up
        // later, when a route is asked for.
        pages.registerPage(QStringLiteral("/"), [](const QVariant &, tavrimo::Route &) {
            return tavrimo::Page{QUrl::fromLocalFile(QStringLiteral(NAVIGATION_TEST_VIEWS "/TestPage.qml")), {}};
        });
        tavrimo::registerZoomImagePage(pages);
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(folder.filePath(QStringLiteral("picture.png")));
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of the provider, so nothing here deletes it.
        engine.addImageProvider(QLatin1String(tavrimo::TintedIconProvider::providerId),
                                new tavrimo::TintedIconProvider);
        view = testing_support::showNavigatorView(engine, router, window, std::get<QSize>(GetParam()));
        router.openInitialRoute();
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
        // hence EXPECT.
        EXPECT_TRUE(testing_support::settleRoutes(window, *router.navigator()));
    }

    void openPicture()
    {
        // The opener gets the generator as a callback and returns a function, which is called at
        // once with the file's URL as text.
        tavrimo::zoomImageOpener(*router.navigator(), [this](const tavrimo::RouteSettings &settings) {
            return routes.generateRoute(settings);
        })(QUrl::fromLocalFile(folder.filePath(QStringLiteral("picture.png"))).toString());
        ASSERT_TRUE(testing_support::settleRoutes(window, *router.navigator()));
        photo = testing_support::shownItem(view.get(), QStringLiteral("zoomImage"));
        ASSERT_TRUE(photo);
        // In a QML Image, status 1 means Ready. Waiting for it makes sure that zooming and
        // dragging act on a loaded picture.
        ASSERT_TRUE(testing_support::settle(window, [&] { return photo->property("status").toInt() == 1; }));
    }

    // Presses in the middle of the window, moves `by` in steps a hand makes, with the window running between them,
    // and lets go.
    void dragBy(QPoint by)
    {
        // The press is at half the width but a third of the height, which leaves room below: in
        // the 800x600 window it is (400, 200), and a drag of 220 ends at 420, still inside.
        QPoint at(window.width() / 2, window.height() / 3);
        QTest::mouseMove(&window, at);
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        QTest::qWait(testing_support::kClickHoldMs);
        const int steps = 12;
        const QPoint start = at;
        for (int step = 1; step <= steps; ++step) {
            // Each point is worked out from the start, so rounding does not add up and the last
            // one is exactly start + by. A drag of 60 moves 5 a step; one of 220 begins with 18,
            // rounded from 18.33.
            at = start + by * step / steps;
            // With 16 ms before each of the 12 moves the drag lasts at least 192 ms, and the
            // window can follow it.
            QTest::mouseMove(&window, at, 16);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at, 16);
    }

    int routeCount() { return int(router.navigator()->stack().size()); }

    // The order of these members matters: the generator needs the registry, and the router needs
    // both. Destruction runs backwards, so the view goes before the window, the engine and the
    // router it was shown with.
    QTemporaryDir folder;
    tavrimo::PageFactoryRegistry pages;
    tavrimo::RouteGenerator routes{pages, tavrimo::appRouteTables()};
    tavrimo::FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    tavrimo::AppRouter router{routes, pages, crashReporter, lifecycle};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
    // Not owned: it points to an item found in the view, and is null until openPicture() has found
    // it.
    QQuickItem *photo = nullptr;
};

TEST_P(ZoomImageViewTest, DragDownClosesItOnlyFarEnoughAndAtItsOwnSize)
{
    const auto &[size, drag] = GetParam();
    openPicture();
    // The start page and the picture above it.
    ASSERT_EQ(routeCount(), 2);
    int zoomSteps = 0;
    for (const char step : std::string_view(drag.zoom)) {
        // The net count decides what is expected later: "++" ends at 2 and counts as zoomed,
        // "^^^vvv" ends at 0 and does not.
        const bool in = step == '+' || step == '^' || step == 'u';
        if (step == '+' || step == '-')
            QTest::keyClick(&window, in ? Qt::Key_Plus : Qt::Key_Minus);
        else
            ASSERT_TRUE(testing_support::turnWheel(window, photo, in, step == 'u' || step == 'd' ? 15 : 120));
        zoomSteps += in ? 1 : -1;
    }
    const bool zoomed = zoomSteps > 0;
    // Compared both ways, so zooming back out must also bring the scale down to 1 or less.
    EXPECT_EQ(photo->scale() > 1, zoomed) << photo->scale();

    dragBy(drag.by);
    // Read straight after the release and before settling, to catch the picture still on its way
    // back. A position of (0, 0) at this moment would mean that it had jumped.
    const QPointF letGoAt = photo->position();
    ASSERT_TRUE(testing_support::settleRoutes(window, *router.navigator()));
    testing_support::saveScreenshot(
        window.grabWindow(),
        QStringLiteral("zoom_image_%1_%2x%3").arg(QLatin1StringView(drag.name)).arg(size.width()).arg(size.height()));

    EXPECT_EQ(routeCount(), drag.closes ? 1 : 2);
    // The item may be gone together with its route, so photo is not read beyond this point in the
    // closing cases.
    if (drag.closes)
        return;
    if (zoomed) {
        // Checked after settling: a panned picture stays where it was dragged, whereas an unzoomed
        // one must return to (0, 0).
        EXPECT_GT(photo->y(), 0) << "a zoomed picture follows the pointer";
    } else {
        EXPECT_NE(letGoAt, QPointF()) << "it glides back, not jumps";
        EXPECT_EQ(photo->y(), 0) << "it springs back";
        EXPECT_EQ(photo->x(), 0);
    }
}

// Two sizes and eight drags make 16 tests. The size is part of the name, as in
// "longDragCloses_800x600", because names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Sizes, ZoomImageViewTest,
                         ::testing::Combine(::testing::Values(QSize(800, 600), QSize(1440, 900)),
                                            ::testing::ValuesIn(zoomDrags)),
                         [](const auto &info) {
                             const QSize size = std::get<QSize>(info.param);
                             return std::string(std::get<ZoomDragCase>(info.param).name) + '_'
                                 + std::to_string(size.width()) + 'x' + std::to_string(size.height());
                         });

} // namespace

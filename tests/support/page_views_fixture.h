/*
 * Runs a page test in each layout that its suite is instantiated with. The constructor prepares
 * the page registry, the QML engine and the theme; open() then creates the view, opens the start
 * route and pushes the page under test. It has to come first, because find() searches the view it
 * creates. click() and shoot() wait for the routes to settle, while find() and textOf() look at
 * once.
 */
#pragma once

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_theme.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/theme_accessor.h"
#include "engine/lifecycle.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Qt's generated registration code defines this at global scope, so the declaration must stay
// outside the namespace.
void qml_register_types_Tavrimo_Kit();

namespace tavrimo::testing {

// The name ends every screenshot name made by shoot(), so two layouts must not share one.
struct PageLayout {
    const char *name;
    QSize size;
    bool dark;
};

inline const PageLayout kPageLayouts[] = {{"800_light", {800, 600}, false},
                                          {"800_dark", {800, 600}, true},
                                          {"1440_light", {1440, 900}, false},
                                          {"1440_dark", {1440, 900}, true}};

// A feature's pages as the application shows them: registered pages over the real route table and
// navigator, drawn by the navigator view in a window of each layout's size and appearance. The start
// route is a blank page, so a page closing leaves it alone on the stack.
class PageViewsFixture : public ::testing::TestWithParam<PageLayout> {
protected:
    static void SetUpTestSuite()
    {
        // The graphics API has to be chosen before the first window is made; each test creates its
        // own window later.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Runs once per process, although the set-up runs for every suite that uses the fixture.
        static const bool registered = [] {
            qml_register_types_Tavrimo_Kit();
            loadBundledFonts();
            return true;
        }();
        Q_UNUSED(registered);
    }

    PageViewsFixture()
    {
        pages.registerPage(QStringLiteral("/"), [](const QVariant &, Route &) { return Page{}; });
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of the provider and deletes it.
        engine.addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        auto *theme = engine.singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"));
        // Set before a view loads, so its first bindings already see this theme. Widths 800 and
        // 1440 both give true for the second argument.
        theme->setTheme(AppThemeBuilder::build(GetParam().dark, GetParam().size.width() >= 800));
    }

    // Drops the view while the window, engine and router it uses still exist.
    ~PageViewsFixture() override { view.reset(); }

    // Shows the navigator with the start route and `name` over it (and whatever that opens at once).
    [[nodiscard]] bool open(const QString &name, const QVariant &argument = {})
    {
        view = testing_support::showNavigatorView(engine, router, window, GetParam().size);
        router.openInitialRoute();
        router.push(name, argument);
        window.requestActivate();
        // A view that did not load ends the check without waiting.
        return view && QTest::qWaitForWindowActive(&window)
            && settled([&] { return router.navigator()->stack().size() >= 2; });
    }

    // After the opened page closes, settledAt(1) waits until only the start route is left.
    [[nodiscard]] bool settledAt(std::size_t routes)
    {
        return settled([&] { return router.navigator()->stack().size() == routes; });
    }

    template <typename Ready>
    [[nodiscard]] bool settled(Ready ready)
    {
        return testing_support::settleRoutes(window, *router.navigator(), ready);
    }

    // Null while the item is not shown, which click() and textOf() rely on.
    QQuickItem *find(const QString &name) { return testing_support::shownItem(view.get(), name); }

    // Finds the item once it is shown, then clicks its centre.
    [[nodiscard]] ::testing::AssertionResult click(const QString &name)
    {
        if (!settled([&] { return find(name) != nullptr; }))
            return ::testing::AssertionFailure() << name.toStdString() << " is not shown";
        return testing_support::clickCentre(window, find(name));
    }

    // The condition is always true, so only the routes are waited for. If they do not settle, the
    // test fails but the picture is still saved. Feature "quiz" and name "start" in the first
    // layout give "quiz_start_800_light".
    void shoot(const QString &feature, const QString &name)
    {
        EXPECT_TRUE(settled([] { return true; })) << name.toStdString();
        testing_support::saveScreenshot(window.grabWindow(),
                                        QStringLiteral("%1_%2_%3").arg(feature, name, GetParam().name));
    }

    // An item that is not shown gives an empty string, just like one without text.
    QString textOf(const QString &name) { return find(name) ? find(name)->property("text").toString() : QString(); }

    // The order of these members matters: each is constructed before those that are handed it, and
    // destroyed after them.
    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

} // namespace tavrimo::testing

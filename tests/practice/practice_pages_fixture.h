/*
 * Runs the practice pages in a window under the real router, with the repositories, link opener
 * and file revealer replaced by recording or in-memory objects. The constructor registers the
 * first route and the practice routes; a test then calls open(), which sets the theme, shows the
 * navigator and waits for it to settle. After that the test drives `practice` or `router`, waits
 * through settled() and looks items up with find(). Members are constructed in the order they are
 * declared, and several initialisers read earlier ones, so that order is part of the design.
 */
#pragma once

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "components/navigation/route.h"
#include "components/theme/app_theme.h"
#include "data/device/external_link_opener.h"
#include "data/device/file_revealer.h"
#include "engine/lifecycle.h"
#include "fake_server/content_server_test.h"
#include "practice/assembly/practice_assembly.h"
#include "practice/assembly/practice_router_impl.h"
#include "practice/practice_fakes.h"
#include "quiz/fakes/fake_content.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/qml_fixture.h"
#include "support/quiz_dialogs.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QTemporaryDir>

namespace practice_testing {

class RecordingOpener final : public tavrimo::ExternalLinkOpener {
public:
    QList<QUrl> opened;
    QCoro::Task<bool> open(QUrl url) override
    {
        // Recorded and reported as opened, without leaving the test.
        opened.append(url);
        co_return true;
    }
};

class RecordingRevealer final : public tavrimo::FileRevealer {
public:
    QStringList revealed;
    QCoro::Task<> reveal(QString filePath) override
    {
        revealed.append(filePath);
        co_return;
    }
};

// The practice pages under the application's navigator and route table, registered by the practice
// assembly itself over fakes; the content storage (and the articles site) is the fake server. The web
// engine is not started unless a test that has set it up says it can be.
class PracticePagesFixture : public testing_support::ContentServerTest {
protected:
    explicit PracticePagesFixture(bool webEngineCanStart = false) : webEngineCanStart(webEngineCanStart)
    {
        // `home` is looked up when the page is made, not here, so a test may replace it after
        // construction and before the first open().
        pages.registerPage(QStringLiteral("/"),
                           [this](const QVariant &, tavrimo::Route &route) { return home(route); });
        assembly.registerRoutes(pages);
    }

    // The view goes first, while the window, engine and router it was shown with still exist.
    ~PracticePagesFixture() override { view.reset(); }

    // May be called again in one test to change size or appearance. Returns false when the colours
    // do not settle in time, the view is missing or the window does not become active.
    [[nodiscard]] bool open(QSize size = {800, 600}, bool dark = false)
    {
        view.reset();
        tavrimo::ThemeAccessor &theme = *engine.themeAccessor();
        // The second argument turns true at a width of 800: 800 passes true, 799 false.
        theme.setTheme(tavrimo::AppThemeBuilder::build(dark, size.width() >= 800));
        // Colour probes and screenshots would otherwise catch the theme before it has settled.
        if (!QTest::qWaitFor([&] { return testing_support::coloursSettled(theme); }, testing_support::kSettleTimeoutMs))
            return false;
        view = testing_support::showNavigatorView(engine, router, window, size);
        // Only the first open() adds the initial route; a later one shows the stack as it stands.
        if (router.navigator()->stack().empty())
            router.openInitialRoute();
        // Key presses need an active window to reach the focused item.
        window.requestActivate();
        return view && QTest::qWaitForWindowActive(&window) && settled([] { return true; });
    }

    // A template so that a condition may return a bool or, like find(), a pointer that is null
    // until the item is shown.
    template <typename Ready>
    [[nodiscard]] bool settled(Ready ready)
    {
        return testing_support::settleRoutes(window, *router.navigator(), ready);
    }

    // The pointer is borrowed from the scene, so look the item up again after a route closes or
    // open() replaces the view.
    QQuickItem *find(const QString &name) { return testing_support::shownItem(view.get(), name); }

    // Names from the bottom of the stack up. Dialogs are routes too, so a lone "/" means that none
    // is open.
    QStringList routeNames()
    {
        QStringList names;
        for (const tavrimo::Route *route : router.navigator()->stack())
            names << route->name();
        return names;
    }

    void shoot(const QString &name, QSize size, bool dark)
    {
        // An expectation rather than an assertion: the picture is still saved if settling fails. A
        // name "hint" at 800 by 600 in light gives "hint_800x600_light".
        EXPECT_TRUE(testing_support::settleRoutes(window, *router.navigator())) << name.toStdString();
        testing_support::saveScreenshot(
            window.grabWindow(),
            QStringLiteral("%1_%2x%3_%4").arg(name).arg(size.width()).arg(size.height()).arg(dark ? "dark" : "light"));
    }

    // The first route's page: blank unless a test shows a page of its own there.
    std::function<tavrimo::Page(tavrimo::Route &)> home = [](tavrimo::Route &) { return tavrimo::Page{}; };
    // Declared ahead of `assembly`, whose initialiser reads it.
    const bool webEngineCanStart;
    QTemporaryDir cache;
    FakePracticeContent practiceContent;
    FakePracticeFrequencies frequencies;
    FakeStationProgress stationProgress;
    quiz_testing::FakeCourseUserDataRepository courses;
    tavrimo::PageFactoryRegistry pages;
    tavrimo::RouteGenerator routes{pages, tavrimo::appRouteTables()};
    tavrimo::FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    tavrimo::AppRouter router{routes, pages, crashReporter, lifecycle};
    RecordingRevealer revealer;
    RecordingOpener opener;
    // Must stay below the members its initialiser names; placed higher, it would use them before
    // they are constructed. The web service and server come from the base class and are ready by
    // then.
    tavrimo::PracticeAssembly assembly{{.cacheFolder = cache.path(),
                                        .content = practiceContent,
                                        .frequencies = frequencies,
                                        .stationProgress = stationProgress,
                                        .courseUserData = courses,
                                        .router = router,
                                        .web = webService,
                                        .fileRevealer = revealer,
                                        .externalLinkOpener = opener,
                                        .articlesHost = server.hostAndPort(),
                                        .webEngineCanStart = webEngineCanStart,
                                        .quizDialogs = testing_support::quizDialogsOver(router)}};
    // A router of the tests' own over the same AppRouter, so its dialogs land on the stack that
    // routeNames() reads.
    tavrimo::PracticeRouterImpl practice{router, testing_support::quizDialogsOver(router)};
    tavrimo::testing::AppQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

} // namespace practice_testing

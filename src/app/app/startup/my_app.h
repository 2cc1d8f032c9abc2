#pragma once

#include "app/lifecycle/deep_link_handler.h"
#include "app/routing/app_router.h"
#include "app/routing/core_router_impl.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_features.h"
#include "app/startup/app_route_tables.h"
#include "app/startup/feature_openers.h"
#include "components/theme/app_theme_cubit.h"
#include "components/theme/platform_brightness.h"
#include "components/theme/window_metrics.h"
#include "streak/assembly/streak_router_impl.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QQuickItem;

namespace engine {
class EngineViewController;
}

namespace tavrimo {

class AppCubit;
class AppServices;
class CrashReporter;
class DatabaseError;
class WindowInputLull;

// The root view: the route table, the app router and the theme holders that every screen finds
// above it, the features wired over them, and the application view.
class MyApp : public QObject {
    Q_OBJECT
public:
    // `failStartup` ends start-up with the start-up error (a database that cannot be read); it is
    // called from inside the start route, so it must not destroy this object at once.
    MyApp(AppServices &services, CrashReporter &crashReporter, engine::EngineViewController &engine,
          std::function<void(const DatabaseError &error, bool reported)> failStartup, QObject *parent = nullptr);
    // The view goes first: it reads the router and the holders until it is gone.
    ~MyApp() override;

    // Builds the application view and opens the start route; throws when the view cannot be created.
    QQuickItem *createView();

    AppRouter &appRouter() { return m_appRouter; }
    AppThemeCubit &appThemeCubit() { return m_appThemeCubit; }
    QuizEngineAssembly &quizEngine() { return m_features.quizEngine(); }
    PracticeAssembly &practice() { return m_features.practice(); }

private:
    void registerPages();
    void startAppCubit();
    std::unique_ptr<Route> generateRoute(const RouteSettings &settings) const;

    AppServices &m_services;
    CrashReporter &m_crashReporter;
    engine::EngineViewController &m_engine;
    std::function<void(const DatabaseError &error, bool reported)> m_failStartup;
    QPointer<QQuickItem> m_view;
    PageFactoryRegistry m_pages;
    RouteGenerator m_routes{m_pages, appRouteTables()};
    AppRouter m_appRouter;
    PaletteBrightness m_brightness;
    MainWindowMetrics m_metrics;
    AppThemeCubit m_appThemeCubit;
    CoreRouterImpl m_coreRouter{m_appRouter};
    const FeatureOpeners m_openers = featureOpeners(m_appRouter);
    // Before the quiz router and the deep links, which open the streak's pages through it.
    std::shared_ptr<StreakRouterImpl> m_streakRouter = std::make_shared<StreakRouterImpl>(m_appRouter, m_openers.login);
    // The quiz engine navigates the application's navigator.
    std::shared_ptr<QuizRouter> m_quizRouter;
    DeepLinkHandler m_deepLinks{*m_streakRouter};
    AppFeatures m_features;
    std::unique_ptr<AutoUpdateInteractor> m_autoUpdate;
    std::unique_ptr<WindowInputLull> m_inputLull;
    std::unique_ptr<AppCubit> m_appCubit;
};

} // namespace tavrimo

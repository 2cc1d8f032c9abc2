#pragma once

#include "app/home/home_assembly.h"
#include "app/home/home_navigation_impl.h"
#include "app/lifecycle/deep_link_handler.h"
#include "app/lifecycle/lifecycle_stand_ins.h"
#include "app/routing/app_router.h"
#include "app/routing/core_router_impl.h"
#include "app/courses/courses_assembly.h"
#include "app/routing/page_factory_registry.h"
#include "app/profile/profile_assembly.h"
#include "app/training/question_pages.h"
#include "app/routing/route_generator.h"
#include "app/training/training_assembly.h"
#include "app/services/app_services.h"
#include "app/services/progress_cleanup_assembly.h"
#include "components/theme/app_theme_cubit.h"
#include "components/theme/platform_brightness.h"
#include "components/theme/window_metrics.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QQuickItem;

namespace engine {
class EngineViewController;
}

namespace tavrimo {

class AppAssembly;
class AppCubit;
class CrashReporter;
class QuizRouter;
class StartQuizUseCase;

// The root view: the route table, the app router and the theme holders that every screen finds
// above it, and the application view built over them.
class MyApp : public QObject {
    Q_OBJECT
public:
    // `failStartup` ends start-up with the start-up error (a database that cannot be read); it is
    // called from inside the start route, so it must not destroy this object at once.
    MyApp(AppAssembly &assembly, CrashReporter &crashReporter, engine::EngineViewController &engine,
          std::function<void(const QString &error)> failStartup, QObject *parent = nullptr);
    // The view goes first: it reads the router and the holders until it is gone.
    ~MyApp() override;

    // Builds the application view and opens the start route; throws when the view cannot be created.
    QQuickItem *createView();

    AppRouter &appRouter() { return m_appRouter; }
    AppThemeCubit &appThemeCubit() { return m_appThemeCubit; }
    // The quiz router the quiz's use cases are built over (QuizEngineAssembly::createQuizAssembly).
    const std::shared_ptr<QuizRouter> &quizRouter() const { return m_quizRouter; }

private:
    void registerPages();
    void startAppCubit();
    std::shared_ptr<StartQuizUseCase> startQuizUseCase();

    AppAssembly &m_assembly;
    CrashReporter &m_crashReporter;
    engine::EngineViewController &m_engine;
    std::function<void(const QString &error)> m_failStartup;
    QPointer<QQuickItem> m_view;
    PageFactoryRegistry m_pages;
    RouteGenerator m_routes{m_pages};
    AppRouter m_appRouter;
    PaletteBrightness m_brightness;
    MainWindowMetrics m_metrics;
    AppThemeCubit m_appThemeCubit;
    CoreRouterImpl m_coreRouter{m_appRouter};
    CoursesNavigationImpl m_coursesNavigation{m_appRouter, m_coreRouter, m_assembly};
    // The quiz engine navigates the application's navigator.
    std::shared_ptr<QuizRouter> m_quizRouter;
    QuestionScreensNavigationImpl m_questionNavigation{
        m_appRouter, [this] { return startQuizUseCase(); },
        zoomImageOpener(*m_appRouter.navigator(),
                        [this](const RouteSettings &settings) { return m_routes.generateRoute(settings); })};
    LifecycleStandIns m_lifecycleStandIns;
    DeepLinkHandler m_deepLinks{m_lifecycleStandIns.streak};
    HomeNavigationImpl m_homeNavigation{[this] { return startQuizUseCase(); }};
    ProfileNavigationImpl m_profileNavigation{
        m_appRouter,
        m_coreRouter,
        {m_assembly.coursesRepository(), m_assembly.userSettingsRepository(), m_assembly.config().faqAddress,
         m_assembly.config().communityAddress,
         [this] { return m_assembly.progressCleanup().createRemoveCourseProgressUseCase(m_coreRouter); }}};
    NotLoggedInProfileAccount m_profileAccount;
    TrainingNavigationImpl m_trainingNavigation{m_appRouter};
    HomeAssembly m_home{{m_assembly, m_appRouter, m_coreRouter, m_deepLinks, m_homeNavigation, m_trainingNavigation,
                         m_questionNavigation, m_profileNavigation, m_profileAccount, m_crashReporter}};
    std::unique_ptr<AutoUpdateInteractor> m_autoUpdate;
    std::unique_ptr<AppCubit> m_appCubit;
};

} // namespace tavrimo

/*
 * Assembles the running application around the engine: routers, theme, feature pages and the
 * application cubit, over services owned elsewhere. The constructor wires these parts and fills
 * the page table; createView comes next, builds the main view, starts the application cubit and
 * opens the initial route. Building the start route makes a holder that picks the first screen,
 * and a database failure met there goes back through the callback given to the constructor. The
 * destructor takes the view out of the engine before the objects bound to it go.
 */
#include "app/startup/my_app.h"

#include "app/lifecycle/app_cubit.h"
#include "app/lifecycle/window_input_lull.h"
#include "app/routing/shared_pages.h"
#include "app/services/app_services.h"
#include "app/startup/app_starting_cubit.h"
#include "app/startup/qml_views.h"
#include "app/usecases/auto_update_interactor_impl.h"
#include "common/async/run_detached.h"
#include "components/rich_text/caching_network_access.h"
#include "components/rich_text/task_image_urls.h"
#include "data/web/trusted_roots.h"
#include "data/web/url_provider.h"
#include "engine/engine_view_controller.h"
#include "quiz/assembly/quiz_screen_page.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStyleHints>

namespace tavrimo {

// Members are built in the order the class declares them, not the order written here: m_appRouter
// and m_streakRouter must be declared before m_quizRouter and m_features, which use them at once.
// The lambdas only keep `this` and look up m_routes when called.
MyApp::MyApp(AppServices &services, CrashReporter &crashReporter, engine::EngineViewController &engine,
             std::function<void(const DatabaseError &error, bool reported)> failStartup, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_crashReporter(crashReporter),
      m_engine(engine),
      m_failStartup(std::move(failStartup)),
      m_appRouter(m_routes, m_pages, crashReporter, engine.lifecycle()),
      m_appThemeCubit(services.userSettingsRepository(), m_brightness, m_metrics),
      m_quizRouter(std::make_shared<QuizRouterImpl>(
          *m_appRouter.navigator(), [this](const RouteSettings &settings) { return generateRoute(settings); },
          m_streakRouter)),
      m_features({services, crashReporter, m_appRouter, m_coreRouter, m_deepLinks, *m_streakRouter, m_quizRouter,
                  [this](const RouteSettings &settings) { return generateRoute(settings); }, m_openers})
{
    m_metrics.setWindow(&engine.window());
    QQmlEngine &qml = engine.qmlEngine();
    // AppStartup shows the root view before it installs the trusted roots, so the pictures'
    // network access is handed settled() rather than a finished configuration.
    CachingNetworkAccessFactory::install(qml, CachingNetworkAccessFactory::defaultCacheFolder(),
                                         services.trustedRoots().settled());
    // The singleton belongs to the engine while the provider refers to the services, so names may
    // be resolved only while the services live.
    qml.singletonInstance<TaskImageUrls *>(qmlTypeId("Tavrimo.Kit", 1, 0, "TaskImageUrls"))
        ->setProvider([&urls = services.urlProvider()](const QString &name) { return urls.taskImageUrl(name); });
    registerPages();
}

MyApp::~MyApp()
{
    // A root item that is no longer this view belongs to someone else and stays in place.
    if (m_view && m_engine.rootItem() == m_view)
        m_engine.setRootItem(nullptr);
    // Deleted here and not left to a later owner: the view is bound to the theme cubit and the
    // router, members that are destroyed only after this body ends. Without a createView call
    // there is nothing to delete.
    delete m_view;
}

void MyApp::registerPages()
{
    // The start route shows nothing; its holder, made anew each time the route is built, chooses
    // the first screen.
    m_pages.registerPage(RouteGenerator::startRoute, [this](const QVariant &, Route &route) {
        // Filled by position, in the order of the struct's fields. m_failStartup is copied, not
        // moved, because the start route may be built again and its next holder needs it too.
        AppStartingCubit::Services services{m_services.courseUserDataRepository(),
                                            m_services.coursesRepository(),
                                            m_coreRouter,
                                            m_deepLinks,
                                            m_crashReporter,
                                            m_services.timerSource(),
                                            m_features.restoreUnfinishedQuiz(),
                                            m_failStartup,
                                            [this](bool held) { m_appRouter.navigator()->setViewsHeld(held); },
                                            [this] { return m_services.databaseOpened(); },
                                            [this] { return m_services.databaseSound(); }};
        // The route is the parent, so the holder goes with it.
        auto *cubit = new AppStartingCubit(std::move(services), &route);
        // The page function cannot wait for a coroutine: the choice runs on by itself while the
        // empty page is returned.
        runDetached(cubit->load(), QStringLiteral("Choosing the first screen"));
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/app/startup/StartRoutePage.qml")), {}};
    });
    registerZoomImagePage(m_pages);
    m_features.registerRoutes(m_pages);
}

std::unique_ptr<Route> MyApp::generateRoute(const RouteSettings &settings) const
{
    return m_routes.generateRoute(settings);
}

QQuickItem *MyApp::createView()
{
    // Tab reaches every control, not only text fields (the macOS default).
    QGuiApplication::styleHints()->setTabFocusBehavior(Qt::TabFocusAllControls);
    // Both properties are plain pointers to members of this object, which keeps ownership of them.
    m_view = createQmlView(m_engine.qmlEngine(), QStringLiteral("Main"),
                           {{QStringLiteral("appThemeCubit"), QVariant::fromValue<QObject *>(&m_appThemeCubit)},
                            {QStringLiteral("router"), QVariant::fromValue<QObject *>(&m_appRouter)}});
    startAppCubit();
    // Needs the page table the constructor filled, since opening the start route runs its page
    // function.
    m_appRouter.openInitialRoute();
    // The start route opens the database and reads it before it chooses the first screen; meanwhile
    // the screens it can choose, then a restored quiz's, are compiled in the background. Not sooner:
    // the start route's own page would wait behind them on the engine's loader thread.
    for (const QUrl &firstScreen : {CoursesAssembly::coursesPageView(), HomeAssembly::homePageView(), quizPageView()})
        new QQmlComponent(&m_engine.qmlEngine(), firstScreen, QQmlComponent::Asynchronous, this);
    // The caller puts the view into the engine, but the destructor here still deletes it.
    return m_view;
}

void MyApp::startAppCubit()
{
    m_autoUpdate = std::make_unique<AutoUpdateInteractorImpl>(
        m_services.coursesRepository(), m_services.userSettingsRepository(), m_coreRouter, m_services.timerSource());
    m_inputLull = std::make_unique<WindowInputLull>(m_engine.window(), m_services.timerSource());
    // Also filled by position. The account's lifecycle object serves as the second, third, fifth
    // and sixth services; the auto-update and input lull objects are dereferenced here, so they
    // must be made first.
    AppCubit::Services services{m_services.courseUserDataRepository(),
                                m_features.account().lifecycle(),
                                m_features.account().lifecycle(),
                                *m_autoUpdate,
                                m_features.account().lifecycle(),
                                m_features.account().lifecycle(),
                                m_deepLinks,
                                m_features.account().pushTokens(),
                                m_services.timerSource(),
                                *m_inputLull};
    m_appCubit = std::make_unique<AppCubit>(services, m_engine.lifecycle());
    runDetached(m_appCubit->onAppStartup(), QStringLiteral("Start-up actions"));
}

} // namespace tavrimo

#include "moc_my_app.cpp"

#include "app/startup/my_app.h"

#include "app/startup/app_assembly.h"
#include "app/startup/app_starting_cubit.h"
#include "app/startup/qml_views.h"
#include "engine/engine_view_controller.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>

namespace tavrimo {

MyApp::MyApp(AppAssembly &assembly, CrashReporter &crashReporter, engine::EngineViewController &engine, QObject *parent)
    : QObject(parent),
      m_assembly(assembly),
      m_engine(engine),
      m_appRouter(m_routes, m_pages, crashReporter, engine.lifecycle()),
      m_coreRouter(m_appRouter),
      m_coursesNavigation(m_appRouter, m_coreRouter, assembly),
      m_appThemeCubit(assembly.userSettingsRepository(), m_brightness, m_metrics)
{
    m_metrics.setWindow(&engine.window());
    registerPages();
}

MyApp::~MyApp()
{
    if (m_view && m_engine.rootItem() == m_view)
        m_engine.setRootItem(nullptr);
    delete m_view;
}

void MyApp::registerPages()
{
    // The start route shows nothing; its holder, made anew each time the route is built, chooses
    // the first screen.
    m_pages.registerPage(RouteGenerator::startRoute, [this](const QVariant &, Route &route) {
        new AppStartingCubit(m_assembly.courseUserDataRepository(), m_assembly.coursesRepository(), m_coreRouter,
                             &route);
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/app/startup/StartRoutePage.qml")), {}};
    });
    registerCoursePages(m_pages, m_appRouter, m_coursesNavigation, m_assembly);
    // Stands in for the course's home page until that page exists.
    m_pages.registerPage(QStringLiteral("/home"), [](const QVariant &, Route &) {
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/app/startup/StartRoutePage.qml")), {}};
    });
}

QQuickItem *MyApp::createView()
{
    // Tab reaches every control, not only text fields (the macOS default).
    QGuiApplication::styleHints()->setTabFocusBehavior(Qt::TabFocusAllControls);
    m_view = createQmlView(m_engine.qmlEngine(), QStringLiteral("Main"),
                           {{QStringLiteral("appThemeCubit"), QVariant::fromValue<QObject *>(&m_appThemeCubit)},
                            {QStringLiteral("router"), QVariant::fromValue<QObject *>(&m_appRouter)}});
    m_appRouter.openInitialRoute();
    return m_view;
}

} // namespace tavrimo

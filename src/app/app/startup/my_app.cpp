#include "app/startup/my_app.h"

#include "app/startup/app_assembly.h"
#include "app/startup/app_starting_cubit.h"
#include "app/startup/qml_views.h"
#include "engine/engine_view_controller.h"

#include <QQuickItem>

namespace tavrimo {

MyApp::MyApp(AppAssembly &assembly, CrashReporter &crashReporter, engine::EngineViewController &engine,
             QObject *parent)
    : QObject(parent),
      m_engine(engine),
      m_appRouter(m_routes, m_pages, crashReporter, engine.lifecycle()),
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
    m_pages.registerPage(RouteGenerator::startRoute, [](const QVariant &, Route &route) {
        new AppStartingCubit(&route);
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/app/startup/StartRoutePage.qml")), {}};
    });
}

QQuickItem *MyApp::createView()
{
    m_view = createQmlView(m_engine.qmlEngine(), QStringLiteral("Main"),
                                     {{QStringLiteral("appThemeCubit"), QVariant::fromValue<QObject *>(&m_appThemeCubit)},
                                      {QStringLiteral("router"), QVariant::fromValue<QObject *>(&m_appRouter)}});
    m_appRouter.openInitialRoute();
    return m_view;
}

} // namespace tavrimo

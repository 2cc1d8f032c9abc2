/*
 * Ties the theme's state holder to the settings, brightness and window metrics, then hands it to
 * the QML root view as a property.
 */
#include "app/my_app.h"

#include "app/app_assembly.h"
#include "app/qml_views.h"
#include "engine/engine_view_controller.h"

namespace tavrimo {

MyApp::MyApp(AppAssembly &assembly, engine::EngineViewController &engine, QObject *parent)
    : QObject(parent),
      m_engine(engine),
      m_appThemeCubit(assembly.userSettingsRepository(), m_brightness, m_metrics)
{
    m_metrics.setWindow(&engine.window());
}

QQuickItem *MyApp::createView()
{
    // The view gets a pointer to a member of this object, which must therefore outlive it.
    return createQmlView(m_engine.qmlEngine(), QStringLiteral("qrc:/Tavrimo/Main.qml"),
                         {{QStringLiteral("appThemeCubit"), QVariant::fromValue(static_cast<QObject *>(&m_appThemeCubit))}});
}

} // namespace tavrimo

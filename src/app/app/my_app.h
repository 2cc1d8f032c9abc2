#pragma once

#include "components/theme/app_theme_cubit.h"
#include "components/theme/platform_brightness.h"
#include "components/theme/window_metrics.h"

#include <QObject>

class QQuickItem;

namespace engine {
class EngineViewController;
}

namespace tavrimo {

class AppAssembly;

// The root view: the shared state holders that every screen finds above it, and the
// application view built over them.
class MyApp : public QObject {
    Q_OBJECT
public:
    MyApp(AppAssembly &assembly, engine::EngineViewController &engine, QObject *parent = nullptr);

    // Builds the application view; throws when it cannot be created.
    QQuickItem *createView();

    AppThemeCubit &appThemeCubit() { return m_appThemeCubit; }

private:
    engine::EngineViewController &m_engine;
    PaletteBrightness m_brightness;
    MainWindowMetrics m_metrics;
    AppThemeCubit m_appThemeCubit;
};

} // namespace tavrimo

/*
 * Starts the process: application object, window, engine, plugins and app entry, then the event
 * loop until the window closes.
 */
#include "app_entry.h"
#include "frame_probe.h"
#include "generated_plugin_registrant.h"
#include "main_window.h"

#include "engine/engine_view_controller.h"

#include <QGuiApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

int main(int argc, char *argv[])
{
    // The web view needs its context set up before the application object exists.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    // Set before the plugins exist, because Qt derives the data and cache folders from these
    // names.
    QGuiApplication::setOrganizationName(QStringLiteral("Tavrimo"));
    QGuiApplication::setApplicationName(QStringLiteral("Tavrimo"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TAVRIMO_VERSION));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    MainWindow window;
    engine::EngineViewController engine(window);
    registerGeneratedPlugins(engine.pluginRegistry());
    // Connected before the window is shown, so the first frame is not missed.
    installFrameProbe(window, engine);
    window.show();
    tavrimoAppMain(engine);
    return app.exec();
}

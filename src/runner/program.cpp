#include "program.h"

#include "app_entry.h"
#include "frame_probe.h"
#include "generated_plugin_registrant.h"
#include "main_window.h"

#include "engine/engine_view_controller.h"

#include <QGuiApplication>
#include <QSettings>

int runProgram(int &argc, char **argv, const std::function<void(engine::EngineViewController &)> &started)
{
    // What the web view needs before the application object exists; the web engine itself is loaded
    // with the first view that imports it, not at every start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Tavrimo"));
    QGuiApplication::setApplicationName(QStringLiteral("Tavrimo"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TAVRIMO_VERSION));
    // The window manager and the launcher match the window to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.tavrimo.Tavrimo"));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    // The preferences store's settings, which also keep the window's frame.
    QSettings settings;
    MainWindow window(settings);
    engine::EngineViewController engine(window);
    registerGeneratedPlugins(engine.pluginRegistry());
    installFrameProbe(window, engine);
    tavrimoAppMain(engine);
    // After the application's first message (the data folder), which the next turn of the event loop
    // answers: its key derivation then runs while the launch view is made, about 20 ms.
    QMetaObject::invokeMethod(
        &window,
        [&engine, &window] {
            engine.showLaunchView();
            window.open();
        },
        Qt::QueuedConnection);
    if (started)
        started(engine);
    return app.exec();
}

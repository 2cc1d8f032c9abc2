// The baseline: a bare Qt Quick Controls window that prints "frame root <ns>" (steady clock) at its
// first frame and ends, as the program does under TAVRIMO_EXIT_AT_FRAME=root.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject *object, const QUrl &) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            std::_Exit(1);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("frame root %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                std::_Exit(0);
            },
            Qt::DirectConnection);
    });
    engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                    "ApplicationWindow { visible: true; width: 1200; height: 800\n"
                    "  Button { anchors.centerIn: parent; text: \"Начать\" } }");
    return app.exec();
}

#include "frame_probe.h"

#include "engine/engine_view_controller.h"

#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void report(const char *frame)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("frame %s %lld\n", frame, static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
}

} // namespace

void installFrameProbe(QQuickWindow &window, engine::EngineViewController &engine)
{
    if (qgetenv("TAVRIMO_EXIT_AT_ROOT_FRAME") != "1")
        return;
    auto *launchFrame = new QMetaObject::Connection;
    *launchFrame = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [launchFrame] {
            QObject::disconnect(*launchFrame);
            report("launch");
        },
        Qt::DirectConnection);
    // The first frame swapped after the launch view is gone shows the root view.
    QObject::connect(&engine, &engine::EngineViewController::launchViewRemoved, &window, [&window] {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [] {
                report("root");
                // Nothing after the measured frame matters; tearing down would only blur the figures.
                std::_Exit(0);
            },
            Qt::DirectConnection);
    });
}

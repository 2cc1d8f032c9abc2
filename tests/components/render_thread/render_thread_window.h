#pragma once

#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>

namespace tavrimo::testing {

// Holds the GUI thread busy (a slow page being made, a loaded machine) while the render thread swaps frames
// of a turning animator; returns how many it swapped meanwhile.
inline int framesSwappedWhileBusy(QQuickWindow &window, std::chrono::milliseconds busy)
{
    // Shared: a swap under way as the count stops still finds it.
    auto swapped = std::make_shared<std::atomic_int>(0);
    const QMetaObject::Connection counting = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [swapped] { ++*swapped; }, Qt::DirectConnection);
    QThread::msleep(static_cast<unsigned long>(busy.count()));
    QObject::disconnect(counting);
    return swapped->load();
}

// Stops the animators under `content` and lets the render thread take that in before the window goes: Qt 6.4's
// threaded software loop can wait forever for its thread to end when a window goes with an animator turning.
inline void quiet(QQuickWindow &window, QObject *content)
{
    if (content)
        content->setProperty("visible", false);
    window.update();
    QTest::qWait(100);
}

} // namespace tavrimo::testing

/*
 * Reports the main window's width and signals when the window is replaced or its width changes.
 */
#include "components/theme/window_metrics.h"

#include <QGuiApplication>

namespace tavrimo {

MainWindowMetrics::MainWindowMetrics(QObject *parent) : WindowMetrics(parent)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (!windows.isEmpty())
        setWindow(windows.first());
}

void MainWindowMetrics::setWindow(QWindow *window)
{
    // Drop the old window's connection first, or its resizes would still emit changed after the
    // switch.
    disconnect(m_widthConnection);
    m_window = window;
    if (window != nullptr)
        m_widthConnection = connect(window, &QWindow::widthChanged, this, &WindowMetrics::changed);
    emit changed();
}

// A window's width is already in device-independent pixels.
std::optional<double> MainWindowMetrics::logicalWidth() const
{
    // A QPointer also reads null once its window is destroyed, so a closed window gives no width.
    if (m_window == nullptr)
        return std::nullopt;
    return m_window->width();
}

} // namespace tavrimo

#include "moc_window_metrics.cpp"

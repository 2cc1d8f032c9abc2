/*
 * Keeps one flag per attached view in step with its window's width: a new window moves the width
 * connection, and both a move and a resize end in update().
 */
#include "components/adaptive/adaptive.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tavrimo {

AdaptiveAttached::AdaptiveAttached(QObject *owner) : QObject(owner)
{
    auto *item = qobject_cast<QQuickItem *>(owner);
    if (item == nullptr)
        return;
    connect(item, &QQuickItem::windowChanged, this, &AdaptiveAttached::followWindow);
    // An item already in a window gets no signal for it, so that window is taken here.
    followWindow(item->window());
}

void AdaptiveAttached::followWindow(QQuickWindow *window)
{
    // Otherwise the window just left would still trigger updates.
    disconnect(m_widthConnection);
    m_window = window;
    if (window != nullptr)
        m_widthConnection = connect(window, &QWindow::widthChanged, this, &AdaptiveAttached::update);
    update();
}

// Emits only when the flag flips, so views re-layout once per crossing of the threshold.
void AdaptiveAttached::update()
{
    const bool large = m_window != nullptr && Adaptive::isLargeScreen(m_window->width());
    if (large == m_isLargeScreen)
        return;
    m_isLargeScreen = large;
    emit isLargeScreenChanged();
}

} // namespace tavrimo

#include "moc_adaptive.cpp"

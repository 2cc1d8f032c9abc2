#include "components/kit/after_next_frame.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>

#include <atomic>
#include <memory>

namespace tavrimo {

AfterNextFrame::AfterNextFrame(QQuickItem *parent) : QQuickItem(parent) {}

AfterNextFrame::~AfterNextFrame()
{
    cancel();
}

void AfterNextFrame::request()
{
    if (m_waiting)
        return;
    QQuickWindow *shown = window();
    if (!shown) {
        emit drawn();
        return;
    }
    m_waiting = true;
    const quint64 request = ++m_request;
    // The swap may come on the render thread, which must touch neither this item (the GUI thread may be
    // destroying it) nor more than one call's worth of the GUI thread's queue.
    auto queued = std::make_shared<std::atomic_bool>(false);
    const QPointer<AfterNextFrame> self(this);
    m_swaps = connect(
        shown, &QQuickWindow::frameSwapped, this,
        [queued, self, request] {
            if (queued->exchange(true))
                return;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, request] {
                    if (self)
                        self->frameShown(request);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    shown->update();
}

void AfterNextFrame::cancel()
{
    disconnect(m_swaps);
    m_waiting = false;
}

void AfterNextFrame::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Another window's frames are the ones that show the item now; out of every window, none will.
    if (change == ItemSceneChange && m_waiting) {
        cancel();
        if (value.window)
            request();
    }
}

void AfterNextFrame::frameShown(quint64 request)
{
    // A call left from a cancelled wait answers no later one.
    if (!m_waiting || request != m_request)
        return;
    cancel();
    emit drawn();
}

} // namespace tavrimo

#include "moc_after_next_frame.cpp"

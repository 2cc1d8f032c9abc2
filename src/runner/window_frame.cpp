/*
 * save() writes the rectangle and the maximised flag under two settings keys; load() reads them
 * back and lets the rectangle alone decide whether a frame exists. fitIntoScreen() touches no
 * settings: it settles the size first, then places each axis with fitEdge().
 */
#include "window_frame.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString kFrameKey = QStringLiteral("window/frame");
const QString kMaximizedKey = QStringLiteral("window/maximized");

// The start edge wins over the far one: in 0..1920, edge 1800 with length 800 gives 1120, while
// length 2000 gives -80, raised to 0.
int fitEdge(int edge, int length, int availableStart, int availableLength)
{
    return std::max(availableStart, std::min(edge, availableStart + availableLength - length));
}

} // namespace

WindowFrameStore::WindowFrameStore(QSettings &settings) : m_settings(settings) {}

std::optional<WindowFrame> WindowFrameStore::load() const
{
    const QVariant frame = m_settings.value(kFrameKey);
    if (frame.typeId() != QMetaType::QRect || frame.toRect().isEmpty())
        return std::nullopt;
    return WindowFrame{frame.toRect(), m_settings.value(kMaximizedKey).toBool()};
}

void WindowFrameStore::save(const WindowFrame &frame)
{
    m_settings.setValue(kFrameKey, frame.normal);
    m_settings.setValue(kMaximizedKey, frame.maximized);
    m_settings.sync();
}

QRect fitIntoScreen(QRect frame, QMargins margins, QRect available, QSize minimum)
{
    const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
    // The minimum is applied last, so it beats the screen's size.
    const QSize whole = (frame.size() + around).boundedTo(available.size()).expandedTo(minimum + around);
    return {QPoint(fitEdge(frame.left(), whole.width(), available.left(), available.width()),
                   fitEdge(frame.top(), whole.height(), available.top(), available.height())),
            whole - around};
}

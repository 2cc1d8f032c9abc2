/*
 * Derives a dark or light answer from the application palette and signals when that palette
 * changes; the answer is computed on each call, so nothing is cached.
 */
#include "components/theme/platform_brightness.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace tavrimo {

PaletteBrightness::PaletteBrightness(QObject *parent) : PlatformBrightness(parent)
{
    // A filter on the application object also sees events meant for other objects, hence the check
    // on `watched` below.
    QGuiApplication::instance()->installEventFilter(this);
}

bool PaletteBrightness::isDark() const
{
    const QPalette palette = QGuiApplication::palette();
    // Equal lightness counts as light.
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

bool PaletteBrightness::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QGuiApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        emit changed();
    // The event is only observed; returning true would keep it from its receiver.
    return false;
}

} // namespace tavrimo

#include "moc_platform_brightness.cpp"

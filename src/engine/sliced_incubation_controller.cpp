/*
 * Alternates pauses and slices: a rising count starts the single-shot pause, and its timer event
 * incubates one slice, then pauses again while objects remain.
 */
#include "engine/sliced_incubation_controller.h"

#include <QTimerEvent>

namespace engine {

SlicedIncubationController::SlicedIncubationController(QObject *parent) : QObject(parent) {}

void SlicedIncubationController::incubatingObjectCountChanged(int count)
{
    // A running pause is left alone, since restarting it on each new object would keep postponing
    // the slice.
    if (count > 0 && !m_pause.isActive())
        m_pause.start(kPauseMs, Qt::PreciseTimer, this);
}

void SlicedIncubationController::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_pause.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_pause.stop();
    incubateFor(kSliceMs);
    if (incubatingObjectCount() > 0)
        m_pause.start(kPauseMs, Qt::PreciseTimer, this);
}

} // namespace engine

/*
 * Tells when the window has been quiet and has drawn its answer to the latest input. An event
 * filter counts inputs; the count is copied when a frame's animations have advanced and again when
 * that frame is rendered, so comparing counts shows whether the latest input is on screen. The
 * wait polls this state on a timer.
 */
#include "app/lifecycle/window_input_lull.h"

#include "common/time/timer_source.h"

#include <QEvent>
#include <QPointer>
#include <QQuickWindow>

namespace tavrimo {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

WindowInputLull::WindowInputLull(QQuickWindow &window, TimerSource &timers, QObject *parent)
    : QObject(parent),
      m_timers(timers)
{
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::afterAnimating, this, [this] { m_inputsInFrame = m_inputs; });
    // Emitted on the render thread by every render loop (not every one reports the swap); the counter is
    // atomic for that.
    connect(
        &window, &QQuickWindow::afterRendering, this, [this] { m_inputsShown = m_inputsInFrame.load(); },
        Qt::DirectConnection);
}

bool WindowInputLull::eventFilter(QObject *watched, QEvent *event)
{
    if (isUserInput(event->type())) {
        ++m_inputs;
        m_lastInput = m_timers.elapsed();
    }
    // The event is only observed: the base class returns false, so it goes on to the window.
    return QObject::eventFilter(watched, event);
}

bool WindowInputLull::calmSince(std::chrono::milliseconds start, quint64 inputsBefore) const
{
    const bool noInput = m_inputs == inputsBefore;
    // A count that differs means an input came during the wait, so m_lastInput is set. For a wait
    // begun at 1000 ms, an input at 1100 ms moves the earliest end from 1150 to 1250 ms.
    const std::chrono::milliseconds calmFrom = noInput ? start : *m_lastInput;
    const bool drawn = noInput || m_inputsShown.load() == m_inputs;
    return drawn && m_timers.elapsed() - calmFrom >= kQuiet;
}

QCoro::Task<> WindowInputLull::wait()
{
    QPointer<WindowInputLull> alive(this);
    TimerSource &timers = m_timers;
    const std::chrono::milliseconds start = timers.elapsed();
    const quint64 inputsBefore = m_inputs;
    // `alive` is tested first after each sleep, because calmSince reads members.
    while (alive && !calmSince(start, inputsBefore) && timers.elapsed() - start < kMostWait) {
        auto look = timers.sleep(kLook);
        co_await std::move(look);
    }
}

} // namespace tavrimo

#include "moc_window_input_lull.cpp"

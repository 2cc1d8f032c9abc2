/*
 * Measures durations from a clock started at construction and runs each callback from its own
 * single-shot timer, which is deleted after it fires or is cancelled.
 */
#include "common/time/system_timer_source.h"

#include <QPointer>
#include <QTimer>

namespace tavrimo {

SystemTimerSource::SystemTimerSource()
{
    m_clock.start();
}

std::chrono::milliseconds SystemTimerSource::elapsed() const
{
    return std::chrono::milliseconds(m_clock.elapsed());
}

QDateTime SystemTimerSource::now() const
{
    return QDateTime::currentDateTime();
}

Subscription SystemTimerSource::schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    auto *timer = new QTimer(&m_timers);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, callback = std::move(callback)] {
        // The timer goes later: the callback may cancel it while it runs.
        timer->deleteLater();
        // Runs a copy, which outlives the timer should the callback destroy the source.
        const auto run = callback;
        run();
    });
    timer->start(delay);
    // The guard turns null once the timer is deleted, so a subscription that ends later does
    // nothing.
    return Subscription([guard = QPointer<QTimer>(timer)] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    });
}

} // namespace tavrimo

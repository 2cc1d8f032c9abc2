/*
 * Counts the wait down with one-second timers, each tick scheduling the next until zero.
 */
#include "account/screens/resend_countdown.h"

#include "common/time/timer_source.h"

#include <chrono>

namespace tavrimo {

ResendCountdown::ResendCountdown(TimerSource &timers, std::function<void()> changed)
    : m_timers(timers),
      m_changed(std::move(changed))
{
    scheduleTick();
}

void ResendCountdown::restart()
{
    m_left = kSeconds;
    m_shown = kSeconds;
    scheduleTick();
}

void ResendCountdown::scheduleTick()
{
    // The callback keeps this pointer, so the object must stay in place while a tick is pending.
    m_tick = m_timers.schedule(std::chrono::seconds(1), [this] {
        --m_left;
        // At first 60 are left and 59 shown, so the first tick still shows 59; after restart() it
        // goes from 60 to 59.
        m_shown = m_left;
        if (m_left > 0)
            scheduleTick();
        m_changed();
    });
}

QString ResendCountdown::waitText(int seconds)
{
    return QStringLiteral("Выслать повторно через %1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace tavrimo

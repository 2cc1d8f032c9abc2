#pragma once

#include "common/reactive/subscription.h"

#include <QString>
#include <functional>

namespace tavrimo {

class TimerSource;

// The wait before a new code may be asked for: shown as 00:59 at first (the first second is not
// counted down), as 01:00 right after a resend, and gone after sixty seconds.
class ResendCountdown {
public:
    static constexpr int kSeconds = 60;

    // `changed` runs after each tick.
    ResendCountdown(TimerSource &timers, std::function<void()> changed);

    // Seconds to show; 0 when a new code may be asked for.
    int secondsShown() const { return m_shown; }
    // From the beginning, as after a resend.
    void restart();
    void cancel() { m_tick.cancel(); }

    // "Выслать повторно через 01:00".
    static QString waitText(int seconds);

private:
    void scheduleTick();

    TimerSource &m_timers;
    std::function<void()> m_changed;
    int m_left = kSeconds;
    int m_shown = kSeconds - 1;
    Subscription m_tick;
};

} // namespace tavrimo

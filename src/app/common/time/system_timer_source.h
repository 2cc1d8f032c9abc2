#pragma once

#include "common/time/timer_source.h"

#include <QElapsedTimer>
#include <QObject>

namespace tavrimo {

// Real time: the steady clock, the system's local time and Qt timers.
class SystemTimerSource final : public TimerSource {
public:
    SystemTimerSource();

    std::chrono::milliseconds elapsed() const override;
    QDateTime now() const override;
    Subscription schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;

private:
    QElapsedTimer m_clock;
    // Parent of the pending timers: they go with the source, and the sleeps on them end.
    QObject m_timers;
};

} // namespace tavrimo

#pragma once

#include "common/time/timer_source.h"

#include <QElapsedTimer>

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
};

} // namespace tavrimo

#pragma once

#include "common/time/timer_source.h"

#include <map>
#include <memory>
#include <utility>

namespace tavrimo {

// Time that moves only when told to: for tests of debounces, delays and countdowns.
class VirtualTimerSource final : public TimerSource {
public:
    explicit VirtualTimerSource(QDateTime start = QDateTime::fromMSecsSinceEpoch(0));

    std::chrono::milliseconds elapsed() const override { return m_elapsed; }
    QDateTime now() const override;
    Subscription schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;

    // Moves time forward, running every timer that falls due on the way in order of its due time,
    // also timers scheduled by those callbacks.
    void advance(std::chrono::milliseconds step);
    // Sets the wall clock, as a user changing the system time does: elapsed time and timers stay.
    void setNow(const QDateTime &now);
    std::size_t pendingTimers() const { return m_timers->size(); }

private:
    using Key = std::pair<std::chrono::milliseconds, quint64>; // due time, order of scheduling
    using Timers = std::map<Key, std::function<void()>>;

    QDateTime m_start;
    std::chrono::milliseconds m_elapsed{0};
    quint64 m_nextOrder = 0;
    std::shared_ptr<Timers> m_timers = std::make_shared<Timers>();
};

} // namespace tavrimo

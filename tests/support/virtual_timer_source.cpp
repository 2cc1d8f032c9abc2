/*
 * Runs timers against a counter that moves only inside advance, so callbacks run synchronously in
 * the caller's thread. Pending timers sit in a map sorted by due time, then by scheduling order.
 */
#include "support/virtual_timer_source.h"

namespace tavrimo {

VirtualTimerSource::VirtualTimerSource(QDateTime start) : m_start(std::move(start)) {}

QDateTime VirtualTimerSource::now() const
{
    return m_start.addMSecs(m_elapsed.count());
}

void VirtualTimerSource::setNow(const QDateTime &now)
{
    m_start = now.addMSecs(-m_elapsed.count());
}

Subscription VirtualTimerSource::schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    const Key key{m_elapsed + std::max(delay, std::chrono::milliseconds(0)), m_nextOrder++};
    m_timers->emplace(key, std::move(callback));
    // The weak pointer makes a cancellation that comes after the source is gone do nothing.
    return Subscription([weakTimers = std::weak_ptr<Timers>(m_timers), key] {
        if (const auto timers = weakTimers.lock())
            timers->erase(key);
    });
}

void VirtualTimerSource::advance(std::chrono::milliseconds step)
{
    const std::chrono::milliseconds end = m_elapsed + step;
    while (!m_timers->empty() && m_timers->begin()->first.first <= end) {
        const auto due = m_timers->begin();
        m_elapsed = due->first.first;
        const std::function<void()> callback = std::move(due->second);
        // Erased before the call, so the callback can schedule or cancel timers without touching
        // an entry in use here.
        m_timers->erase(due);
        callback();
    }
    m_elapsed = end;
}

} // namespace tavrimo

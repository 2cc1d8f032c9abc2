/*
 * Guards one flag with a mutex and wakes waiters through a condition variable.
 */
#include "common/async/thread_gate.h"

namespace tavrimo {

void ThreadGate::open()
{
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
    }
    m_opened.notify_all();
}

bool ThreadGate::isOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_open;
}

bool ThreadGate::waitOpen(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    // The predicate handles an already open gate and spurious wake-ups.
    return m_opened.wait_for(lock, limit, [this] { return m_open; });
}

} // namespace tavrimo

/*
 * Takes the lock at once when it is free; otherwise unlock() hands it on, serving yielding waiters
 * only when no ordinary one is queued.
 */
#include "data/db/query/async_lock.h"

namespace tavrimo {

bool AsyncLock::Awaiter::await_ready() noexcept
{
    if (m_lock.m_locked)
        return false;
    m_lock.m_locked = true;
    return true;
}

void AsyncLock::unlock()
{
    std::deque<Waiter> &queue = m_waiters.empty() ? m_yielding : m_waiters;
    if (queue.empty()) {
        m_locked = false;
        return;
    }
    // The lock passes straight to the next waiter.
    Waiter next = std::move(queue.front());
    // m_locked stays true during the handover, so no newcomer can get in first.
    queue.pop_front();
    QMetaObject::invokeMethod(
        m_context,
        [next = std::move(next)] {
            TransactionContextScope scope(next.context);
            next.handle.resume();
        },
        Qt::QueuedConnection);
}

} // namespace tavrimo

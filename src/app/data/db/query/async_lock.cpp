#include "data/db/query/async_lock.h"

namespace tavrimo {

AsyncLock::~AsyncLock()
{
    // Taken out first: a waiter that ends here must find no queue left to change.
    const std::deque<Waiter> abandoned = std::exchange(m_waiters, {});
}

bool AsyncLock::Awaiter::await_ready() noexcept
{
    if (m_lock.m_locked)
        return false;
    m_lock.m_locked = true;
    return true;
}

bool AsyncLock::Awaiter::await_suspend(std::coroutine_handle<> waiter)
{
    m_wait = std::make_shared<Wait>();
    m_lock.m_waiters.push_back({std::make_shared<Wait::Callback>(m_wait), currentTransactionContext()});
    return m_wait->suspend(waiter);
}

void AsyncLock::Awaiter::await_resume()
{
    // Taken at once needs no wait; a turn that never came throws here.
    if (m_wait)
        m_wait->take();
}

void AsyncLock::unlock()
{
    if (m_waiters.empty()) {
        m_locked = false;
        return;
    }
    // The lock passes straight to the next waiter.
    Waiter next = std::move(m_waiters.front());
    m_waiters.pop_front();
    QMetaObject::invokeMethod(
        m_context,
        [next = std::move(next)] {
            TransactionContextScope scope(next.context);
            next.turn->wait().succeed(std::monostate{});
        },
        Qt::QueuedConnection);
}

} // namespace tavrimo

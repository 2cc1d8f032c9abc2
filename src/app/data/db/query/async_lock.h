#pragma once

#include "common/async/resumable_wait.h"
#include "data/db/query/transaction_context.h"

#include <QObject>
#include <coroutine>
#include <deque>
#include <memory>
#include <variant>

namespace tavrimo {

// A first-come first-served lock for coroutines of one thread; waiters resume through
// the event loop of the context object, never inside unlock(), in the transaction context they
// waited in. A waiter whose turn can no longer come (the lock, or its context, went away first)
// ends with AbandonedWait and holds nothing.
class AsyncLock {
    using Wait = detail::ResumableWait<std::monostate>;

public:
    explicit AsyncLock(QObject *context) : m_context(context) {}
    ~AsyncLock();
    AsyncLock(const AsyncLock &) = delete;
    AsyncLock &operator=(const AsyncLock &) = delete;

    class Awaiter {
    public:
        explicit Awaiter(AsyncLock &lock) : m_lock(lock) {}
        bool await_ready() noexcept;
        bool await_suspend(std::coroutine_handle<> waiter);
        void await_resume();

    private:
        AsyncLock &m_lock;
        std::shared_ptr<Wait> m_wait;
    };

    Awaiter lock() { return Awaiter(*this); }
    void unlock();

private:
    QObject *m_context;
    bool m_locked = false;
    struct Waiter {
        std::shared_ptr<Wait::Callback> turn;
        TransactionContextPtr context;
    };
    std::deque<Waiter> m_waiters;
};

// Releases a lock when the coroutine that took it ends, however it ends.
struct AsyncLockRelease {
    AsyncLock &lock;
    ~AsyncLockRelease() { lock.unlock(); }
};

} // namespace tavrimo

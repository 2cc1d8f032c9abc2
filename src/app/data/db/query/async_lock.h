#pragma once

#include "data/db/query/transaction_context.h"

#include <QObject>
#include <coroutine>
#include <deque>

namespace tavrimo {

// A first-come first-served lock for coroutines of one thread; waiters resume through
// the event loop of the context object, never inside unlock(), in the transaction context they
// waited in.
class AsyncLock {
public:
    explicit AsyncLock(QObject *context) : m_context(context) {}

    class Awaiter {
    public:
        explicit Awaiter(AsyncLock &lock) : m_lock(lock) {}
        bool await_ready() noexcept;
        void await_suspend(std::coroutine_handle<> waiter)
        {
            m_lock.m_waiters.push_back({waiter, currentTransactionContext()});
        }
        void await_resume() noexcept {}

    private:
        AsyncLock &m_lock;
    };

    Awaiter lock() { return Awaiter(*this); }
    void unlock();

private:
    QObject *m_context;
    bool m_locked = false;
    struct Waiter {
        std::coroutine_handle<> handle;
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

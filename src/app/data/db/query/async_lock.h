#pragma once

#include "data/db/query/transaction_context.h"

#include <QObject>
#include <coroutine>
#include <deque>

namespace tavrimo {

// A first-come first-served lock for coroutines of one thread; waiters resume through
// the event loop of the context object, never inside unlock(), in the transaction context they
// waited in. A waiter that yields lets every ordinary waiter go first, those that come while it
// waits too: a long load taken in steps never holds up what a screen waits for by more than a step.
class AsyncLock {
public:
    enum class Turn { inOrder, yielding };

    explicit AsyncLock(QObject *context) : m_context(context) {}

    class Awaiter {
    public:
        Awaiter(AsyncLock &lock, Turn turn) : m_lock(lock), m_turn(turn) {}
        bool await_ready() noexcept;
        void await_suspend(std::coroutine_handle<> waiter)
        {
            m_lock.queueOf(m_turn).push_back({waiter, currentTransactionContext()});
        }
        void await_resume() noexcept {}

    private:
        AsyncLock &m_lock;
        Turn m_turn;
    };

    Awaiter lock(Turn turn = Turn::inOrder) { return Awaiter(*this, turn); }
    void unlock();

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        TransactionContextPtr context;
    };

    std::deque<Waiter> &queueOf(Turn turn) { return turn == Turn::yielding ? m_yielding : m_waiters; }

    QObject *m_context;
    bool m_locked = false;
    std::deque<Waiter> m_waiters;
    std::deque<Waiter> m_yielding;
};

// Releases a lock when the coroutine that took it ends, however it ends.
struct AsyncLockRelease {
    AsyncLock &lock;
    ~AsyncLockRelease() { lock.unlock(); }
};

} // namespace tavrimo

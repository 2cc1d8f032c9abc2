#pragma once

#include <QObject>
#include <coroutine>
#include <deque>

namespace tavrimo {

// A first-come first-served lock for coroutines of one thread; waiters resume through
// the event loop of the context object, never inside unlock().
class AsyncLock {
public:
    explicit AsyncLock(QObject *context) : m_context(context) {}

    class Awaiter {
    public:
        explicit Awaiter(AsyncLock &lock) : m_lock(lock) {}
        bool await_ready() noexcept;
        void await_suspend(std::coroutine_handle<> waiter) { m_lock.m_waiters.push_back(waiter); }
        void await_resume() noexcept {}

    private:
        AsyncLock &m_lock;
    };

    Awaiter lock() { return Awaiter(*this); }
    void unlock();

private:
    QObject *m_context;
    bool m_locked = false;
    std::deque<std::coroutine_handle<>> m_waiters;
};

} // namespace tavrimo

#pragma once

#include "common/async/abandoned_wait.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace tavrimo::detail {

// The outcome of one wait on a callback, shared by the waiting coroutine and the callback, which a
// source keeps. When the source drops the callback before calling it, the wait ends with AbandonedWait.
template <typename T>
class ResumableWait {
public:
    bool settled() const { return m_value.has_value() || m_failure; }

    void succeed(T value)
    {
        if (settled())
            return;
        m_value = std::move(value);
        resume();
    }

    void fail(std::exception_ptr failure)
    {
        if (settled())
            return;
        m_failure = std::move(failure);
        resume();
    }

    // Called once the coroutine is suspended; a wait already settled is not resumed.
    bool suspend(std::coroutine_handle<> waiting)
    {
        if (settled())
            return false;
        m_waiting = waiting;
        return true;
    }

    T take()
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
        return std::move(*m_value);
    }

    // Held by the callback and every copy of it: the last copy to go, uncalled, abandons the wait.
    class Callback {
    public:
        explicit Callback(std::shared_ptr<ResumableWait> wait) : m_wait(std::move(wait)) {}
        Callback(const Callback &) = delete;
        Callback &operator=(const Callback &) = delete;
        ~Callback()
        {
            if (!m_wait->settled())
                m_wait->fail(std::make_exception_ptr(AbandonedWait{}));
        }

        ResumableWait &wait() const { return *m_wait; }

    private:
        std::shared_ptr<ResumableWait> m_wait;
    };

private:
    void resume()
    {
        if (const std::coroutine_handle<> waiting = std::exchange(m_waiting, nullptr))
            waiting.resume();
    }

    std::optional<T> m_value;
    std::exception_ptr m_failure;
    std::coroutine_handle<> m_waiting;
};

// Suspends until the wait settles, unless it already has; yields its value or throws its failure.
template <typename T>
struct ResumableWaitAwaiter {
    ResumableWait<T> &wait;

    bool await_ready() const noexcept { return wait.settled(); }
    bool await_suspend(std::coroutine_handle<> waiting) { return wait.suspend(waiting); }
    T await_resume() const { return wait.take(); }
};

} // namespace tavrimo::detail

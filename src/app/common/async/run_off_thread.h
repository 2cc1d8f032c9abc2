#pragma once

#include "common/async/await_future_in.h"

#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>

namespace tavrimo {

// The awaitable of `runOffThread`: the coroutine that awaits it waits for the work itself, with no frame
// of its own between them, so a coroutine whose context goes first is the one left (see `awaitFutureIn`).
template <typename Value>
class OffThreadWork {
public:
    struct Outcome {
        std::optional<Value> value;
        std::exception_ptr error;
    };

    OffThreadWork(QObject &context, QFuture<Outcome> future) : m_waiting(context, std::move(future)) {}

    bool await_ready() const { return m_waiting.await_ready(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        m_waiting.await_suspend(awaiting);
    }
    Value await_resume()
    {
        Outcome outcome = m_waiting.await_resume();
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        return std::move(*outcome.value);
    }

private:
    FutureInContext<Outcome> m_waiting;
};

// Runs work on a worker thread, off the UI thread, at once; its value, or the exception it threw, comes
// back to the coroutine that awaits it, through `context`: once the context is gone nothing resumes (the
// work itself goes on with what it captured).
template <typename Work>
OffThreadWork<std::invoke_result_t<Work>> runOffThread(QObject &context, Work work)
{
    using Outcome = typename OffThreadWork<std::invoke_result_t<Work>>::Outcome;
    auto future = QtConcurrent::run([work = std::move(work)]() {
        Outcome outcome;
        try {
            outcome.value.emplace(work());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
    return {context, std::move(future)};
}

} // namespace tavrimo

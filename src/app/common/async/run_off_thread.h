#pragma once

#include "common/async/await_future_in.h"

#include <QCoroTask>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>
#include <type_traits>

namespace tavrimo {

// Runs work on a worker thread, off the UI thread; its value, or the exception it threw, comes
// back to the awaiting coroutine, through `context`: once the context is gone nothing resumes (the
// work itself goes on with what it captured).
template <typename Work>
QCoro::Task<std::invoke_result_t<Work>> runOffThread(QObject &context, Work work)
{
    using Value = std::invoke_result_t<Work>;
    struct Outcome {
        std::optional<Value> value;
        std::exception_ptr error;
    };
    auto future = QtConcurrent::run([work = std::move(work)]() {
        Outcome outcome;
        try {
            outcome.value.emplace(work());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
    Outcome outcome = co_await awaitFutureIn(context, std::move(future));
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

} // namespace tavrimo

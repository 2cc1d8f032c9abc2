#pragma once

#include "common/async/resumable_wait.h"
#include "common/async/run_detached.h"
#include "common/time/timer_source.h"

#include <QCoroTask>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace tavrimo {

// The awaited work had no result within its time limit; the work itself goes on.
class TimeLimitExceeded : public std::runtime_error {
public:
    TimeLimitExceeded() : std::runtime_error("time limit exceeded") {}
};

namespace detail {

template <typename T>
using TimeLimitedValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
QCoro::Task<> relayInto(QCoro::Task<T> task, std::shared_ptr<ResumableWait<TimeLimitedValue<T>>> wait)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            wait->succeed(std::monostate{});
        } else {
            T value = co_await std::move(task);
            wait->succeed(std::move(value));
        }
    } catch (...) {
        wait->fail(std::current_exception());
    }
}

} // namespace detail

// The task's result, or TimeLimitExceeded when it has none within `limit`. A task that ends later
// runs to its end unawaited and its result is dropped.
template <typename T>
QCoro::Task<T> withTimeLimit(QCoro::Task<T> task, TimerSource &timers, std::chrono::milliseconds limit)
{
    using Value = detail::TimeLimitedValue<T>;
    using Wait = detail::ResumableWait<Value>;
    const auto wait = std::make_shared<Wait>();
    runDetached(detail::relayInto<T>(std::move(task), wait), QStringLiteral("time-limited work"));
    const Subscription timer =
        timers.schedule(limit, [wait] { wait->fail(std::make_exception_ptr(TimeLimitExceeded{})); });
    if constexpr (std::is_void_v<T>) {
        co_await detail::ResumableWaitAwaiter<Value>{*wait};
    } else {
        T value = co_await detail::ResumableWaitAwaiter<Value>{*wait};
        co_return value;
    }
}

} // namespace tavrimo

#pragma once

#include "common/reactive/stream.h"

#include <QCoroTask>
#include <coroutine>
#include <optional>

namespace tavrimo {

namespace detail {

// Lives in the awaiting coroutine's frame, so the subscription ends with it.
template <typename T>
struct FirstValueState {
    Stream<T> stream;
    Subscription subscription;
    std::optional<T> value;
    std::exception_ptr failure;
    bool suspended = false;
};

// Trivially destructible on purpose: what needs cleaning up lives in FirstValueState.
template <typename T>
struct FirstValueAwaiter {
    FirstValueState<T> *state;

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> waiting)
    {
        FirstValueState<T> *const s = state;
        s->subscription = s->stream.subscribe(
            [s, waiting](const T &value) {
                if (s->value || s->failure)
                    return;
                s->value = value;
                if (!s->suspended)
                    return;
                s->subscription.cancel();
                waiting.resume();
            },
            [s, waiting](const std::exception_ptr &failure) {
                if (s->value || s->failure)
                    return;
                s->failure = failure;
                if (!s->suspended)
                    return;
                s->subscription.cancel();
                waiting.resume();
            });
        if (s->value || s->failure) {
            s->subscription.cancel();
            return false;
        }
        s->suspended = true;
        return true;
    }

    T await_resume() const
    {
        if (state->failure)
            std::rethrow_exception(state->failure);
        return std::move(*state->value);
    }
};

} // namespace detail

// The next value of the stream (for a replaying stream: its latest value); a failure of the source
// that comes first is thrown.
template <typename T>
QCoro::Task<T> firstValue(Stream<T> stream)
{
    detail::FirstValueState<T> state{std::move(stream), {}, {}, {}, false};
    T value = co_await detail::FirstValueAwaiter<T>{&state};
    co_return value;
}

} // namespace tavrimo

#include "common/time/timer_source.h"

#include <coroutine>

namespace tavrimo {

namespace {

struct SleepState {
    TimerSource &timers;
    std::chrono::milliseconds delay;
    Subscription timer;
};

// Trivially destructible on purpose: what needs cleaning up lives in the coroutine's named state.
struct SleepAwaiter {
    SleepState *state;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        state->timer = state->timers.schedule(state->delay, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace

QCoro::Task<> TimerSource::sleep(std::chrono::milliseconds delay)
{
    SleepState state{*this, delay, {}};
    co_await SleepAwaiter{&state};
}

} // namespace tavrimo

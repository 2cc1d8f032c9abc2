#include "common/time/timer_source.h"

#include "common/async/resumable_wait.h"

#include <memory>
#include <variant>

namespace tavrimo {

QCoro::Task<> TimerSource::sleep(std::chrono::milliseconds delay)
{
    // A timer source that goes away drops the callback uncalled, and the sleep ends with AbandonedWait.
    using Wait = detail::ResumableWait<std::monostate>;
    const auto wait = std::make_shared<Wait>();
    const Subscription timer = schedule(
        delay, [callback = std::make_shared<Wait::Callback>(wait)] { callback->wait().succeed(std::monostate{}); });
    co_await detail::ResumableWaitAwaiter<std::monostate>{*wait};
}

} // namespace tavrimo

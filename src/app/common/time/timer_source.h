#pragma once

#include "common/reactive/subscription.h"

#include <QCoroTask>
#include <QDateTime>
#include <chrono>
#include <functional>

namespace tavrimo {

// The clocks and timers that logic depends on, injectable so tests can run them in virtual time.
class TimerSource {
public:
    virtual ~TimerSource() = default;

    // Monotonic time since an arbitrary start; for measuring durations.
    virtual std::chrono::milliseconds elapsed() const = 0;
    // Wall-clock time, local.
    virtual QDateTime now() const = 0;
    // Runs the callback once on the UI thread after the delay, unless the subscription ends first.
    [[nodiscard]] virtual Subscription schedule(std::chrono::milliseconds delay, std::function<void()> callback) = 0;

    // Completes after the delay; throws AbandonedWait when this source goes away first.
    QCoro::Task<> sleep(std::chrono::milliseconds delay);
};

} // namespace tavrimo

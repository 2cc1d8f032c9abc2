#pragma once

#include "common/reactive/subscription.h"
#include "common/time/timer_source.h"

#include <QCoroTask>
#include <chrono>
#include <functional>
#include <optional>

namespace tavrimo {

class ProgressSyncScheduler {
public:
    virtual ~ProgressSyncScheduler() = default;
    // Starts or restarts the debounce.
    virtual void notifyProgressChanged() = 0;
    // Ends any debounce and starts a sync at once.
    virtual void requestImmediateSync() = 0;
};

// Sends a burst of changes `delay` after its last change, and a stream of changes at the latest
// `longestWait` after its first. Runs are started without being awaited. A run that fails (offline,
// a server error, an expired login) is logged as a warning and nothing else: its rows stay dirty
// and the next scheduled run sends them.
class DebouncedProgressSyncScheduler final : public ProgressSyncScheduler {
public:
    using Run = std::function<QCoro::Task<>()>;

    DebouncedProgressSyncScheduler(Run run, TimerSource &timers,
                                   std::chrono::milliseconds delay = std::chrono::seconds(7),
                                   std::chrono::milliseconds longestWait = std::chrono::seconds(120));

    void notifyProgressChanged() override;
    void requestImmediateSync() override;

private:
    void fire();

    Run m_run;
    TimerSource &m_timers;
    std::chrono::milliseconds m_delay;
    std::chrono::milliseconds m_longestWait;
    std::optional<Subscription> m_debounce;
    std::optional<Subscription> m_longest;
};

} // namespace tavrimo

/*
 * Turns change notices into sync runs with two timers. Each notice restarts the short one, while
 * the long one keeps running from the first notice of a burst. Either timer, or an immediate
 * request, ends in fire(), which drops both and starts the run detached.
 */
#include "domain/progress_sync/progress_sync_scheduler.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"

namespace tavrimo {

namespace {

// Takes the callable by value, so it lives in this coroutine's frame until the run ends.
QCoro::Task<> runWarningOnFailure(DebouncedProgressSyncScheduler::Run run)
{
    try {
        auto running = run();
        co_await std::move(running);
    } catch (const std::exception &error) {
        qCWarning(lcSync).noquote() << "Scheduled progress sync failed:" << error.what();
    }
}

} // namespace

DebouncedProgressSyncScheduler::DebouncedProgressSyncScheduler(Run run, TimerSource &timers,
                                                               std::chrono::milliseconds delay,
                                                               std::chrono::milliseconds longestWait)
    : m_run(std::move(run)),
      m_timers(timers),
      m_delay(delay),
      m_longestWait(longestWait)
{
}

void DebouncedProgressSyncScheduler::notifyProgressChanged()
{
    // With the default delays, a change every 5 s keeps pushing this timer back until m_longest
    // fires at 120 s.
    m_debounce.emplace(m_timers.schedule(m_delay, [this] { fire(); }));
    if (!m_longest)
        m_longest.emplace(m_timers.schedule(m_longestWait, [this] { fire(); }));
}

void DebouncedProgressSyncScheduler::requestImmediateSync()
{
    fire();
}

void DebouncedProgressSyncScheduler::fire()
{
    // Cancelling a timer from inside its own callback is allowed: it only silences it.
    m_debounce.reset();
    // Left set, it would keep the next burst from getting its own upper limit.
    m_longest.reset();
    runDetached(runWarningOnFailure(m_run), QStringLiteral("progress sync"));
}

} // namespace tavrimo

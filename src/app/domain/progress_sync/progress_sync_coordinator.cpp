/*
 * Guards an action with a flag that is reset on success and on failure.
 */
#include "domain/progress_sync/progress_sync_coordinator.h"

namespace tavrimo {

void DropProgressSyncCoordinator::State::setRunning(bool value)
{
    running = value;
    flag.add(value);
}

QCoro::Task<> DropProgressSyncCoordinator::run(std::function<QCoro::Task<>()> action)
{
    // This copy keeps the state alive if the coordinator is destroyed while the action is
    // suspended.
    const std::shared_ptr<State> state = m_state;
    if (state->running)
        co_return;
    state->setRunning(true);
    try {
        auto task = action();
        co_await std::move(task);
    } catch (...) {
        state->setRunning(false);
        throw;
    }
    state->setRunning(false);
}

} // namespace tavrimo

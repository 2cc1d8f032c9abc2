#include "domain/progress_sync/progress_sync_coordinator.h"

namespace tavrimo {

void DropProgressSyncCoordinator::setRunning(bool running)
{
    m_running = running;
    m_flag.add(running);
}

QCoro::Task<> DropProgressSyncCoordinator::run(std::function<QCoro::Task<>()> action)
{
    if (m_running)
        co_return;
    setRunning(true);
    try {
        auto task = action();
        co_await std::move(task);
    } catch (...) {
        setRunning(false);
        throw;
    }
    setRunning(false);
}

} // namespace tavrimo

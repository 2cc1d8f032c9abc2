#include "domain/progress_sync/logout_interactor.h"

namespace tavrimo {

QCoro::Task<bool> LogoutInteractor::run(ConfirmDiscard confirmDiscard, bool skipSync)
{
    Services &s = m_services;
    const bool synced = s.settings.isProgressSyncEnabled();
    if (synced && !skipSync) {
        auto syncing = s.sync.runToCompletion();
        co_await std::move(syncing);
        auto checking = hasUnsentChanges();
        if (co_await std::move(checking)) {
            auto asking = confirmDiscard();
            if (!co_await std::move(asking))
                co_return false;
        }
    }
    auto loggingOut = s.account.logout();
    co_await std::move(loggingOut);
    if (synced) {
        auto clearing = clearProgress();
        co_await std::move(clearing);
    }
    co_return true;
}

QCoro::Task<bool> LogoutInteractor::hasUnsentChanges()
{
    for (const auto &channel : m_services.channels) {
        auto reading = channel->buildRequestPart();
        const ProgressDeltas dirty = co_await std::move(reading);
        if (!dirty.empty())
            co_return true;
    }
    co_return false;
}

QCoro::Task<> LogoutInteractor::clearProgress()
{
    Services &s = m_services;
    std::function<QCoro::Task<>()> clear = [&s]() -> QCoro::Task<> {
        for (const auto &channel : s.channels) {
            auto clearing = channel->clearLocal();
            co_await std::move(clearing);
        }
        auto forgetting = s.syncState.clear();
        co_await std::move(forgetting);
    };
    auto replacing = s.queue.replace(std::move(clear));
    co_await std::move(replacing);
}

} // namespace tavrimo

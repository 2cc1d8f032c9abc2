#include "domain/progress_sync/sync_user_progress_interactor.h"

namespace tavrimo {

SyncUserProgressInteractor::SyncUserProgressInteractor(Services services)
    : m_services(std::move(services)),
      m_fullResync(m_services.syncState, m_services.gateway, m_services.applier, m_services.queue, m_services.clock)
{
}

QCoro::Task<> SyncUserProgressInteractor::run()
{
    std::function<QCoro::Task<>()> action = [this]() { return exchange(); };
    auto task = m_services.coordinator.run(std::move(action));
    co_await std::move(task);
}

QCoro::Task<> SyncUserProgressInteractor::exchange()
{
    Services &s = m_services;
    if (!s.login.isLoggedIn())
        co_return;
    auto online = s.network.hasInternet();
    if (!co_await std::move(online))
        co_return;

    // Taken before any row is read: a row changed after this moment stays dirty.
    const qint64 syncAtMs = s.clock.now().toMSecsSinceEpoch();
    const qint64 lastSyncAtMs = s.syncState.getLastSyncAtMs();
    const qint64 epoch = s.syncState.getProgressEpoch();
    const quint64 generation = s.queue.generation();

    ProgressSyncRequest request{lastSyncAtMs, epoch, {}};
    for (const auto &channel : s.channels) {
        auto part = channel->buildRequestPart();
        ProgressDeltas deltas = co_await std::move(part);
        request.deltas.insert(request.deltas.end(), std::make_move_iterator(deltas.begin()),
                              std::make_move_iterator(deltas.end()));
    }

    auto sent = s.gateway.syncProgress(std::move(request));
    ProgressSyncResult reply = co_await std::move(sent);

    if (reply.progressEpoch != epoch) {
        auto resync = m_fullResync.run(reply.progressEpoch);
        co_await std::move(resync);
        co_return;
    }

    std::function<QCoro::Task<>()> apply = [&s, &reply, syncAtMs]() -> QCoro::Task<> {
        auto write = s.applier.run(std::move(reply.deltas), syncAtMs, false, reply.serverTimeMs);
        co_await std::move(write);
        auto storeTime = s.syncState.setLastSyncAtMs(reply.serverTimeMs);
        co_await std::move(storeTime);
        auto storeEpoch = s.syncState.setProgressEpoch(reply.progressEpoch);
        co_await std::move(storeEpoch);
    };
    // A reply fetched before progress was replaced is dropped: its rows stay dirty for the next run.
    auto applied = s.queue.applyIfCurrent(generation, std::move(apply));
    co_await std::move(applied);
}

} // namespace tavrimo

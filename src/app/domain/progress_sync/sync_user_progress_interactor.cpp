#include "domain/progress_sync/sync_user_progress_interactor.h"

#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"

#include <algorithm>
#include <optional>

namespace tavrimo {

SyncUserProgressInteractor::SyncUserProgressInteractor(Services services)
    : m_services(std::move(services)),
      m_fullResync(m_services.syncState, m_services.gateway, m_services.applier, m_services.queue, m_services.clock)
{
}

namespace {

// Completes once the coordinator runs nothing.
QCoro::Task<> untilIdle(const ProgressSyncCoordinator &coordinator)
{
    Stream<bool> idle([running = coordinator.inProgress()](Stream<bool>::Listener out) {
        return running.subscribe([out](bool busy) {
            if (!busy)
                out(false);
        });
    });
    // Moved on: a frame that kept the stream would keep the coordinator's flag, and so itself, alive.
    auto waiting = firstValue(std::move(idle));
    co_await std::move(waiting);
}

} // namespace

QCoro::Task<> SyncUserProgressInteractor::run()
{
    std::function<QCoro::Task<>()> action = [this]() -> QCoro::Task<> {
        auto task = exchange();
        co_await std::move(task);
    };
    auto task = m_services.coordinator.run(std::move(action));
    co_await std::move(task);
}

QCoro::Task<bool> SyncUserProgressInteractor::runToCompletion()
{
    for (;;) {
        bool ran = false;
        bool completed = false;
        std::function<QCoro::Task<>()> action = [this, &ran, &completed]() -> QCoro::Task<> {
            ran = true;
            auto task = exchange();
            completed = co_await std::move(task);
        };
        try {
            auto task = m_services.coordinator.run(std::move(action));
            co_await std::move(task);
        } catch (const std::exception &error) {
            qCWarning(lcSync) << "Sync failed:" << error.what();
            co_return false;
        }
        if (ran)
            co_return completed;
        auto idle = untilIdle(m_services.coordinator);
        co_await std::move(idle);
    }
}

QCoro::Task<bool> SyncUserProgressInteractor::exchange()
{
    Services &s = m_services;
    if (!s.login.isLoggedIn())
        co_return false;
    auto online = s.network.hasInternet();
    if (!co_await std::move(online))
        co_return false;
    auto owning = s.ownership.mayExchange(s.login.userId());
    if (!co_await std::move(owning))
        co_return false;
    auto sending = send(true);
    const bool exchanged = co_await std::move(sending);
    co_return exchanged;
}

QCoro::Task<bool> SyncUserProgressInteractor::send(bool mayAdoptEpoch)
{
    Services &s = m_services;
    auto cutting = takeCutOff();
    const qint64 syncAtMs = co_await std::move(cutting);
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

    // Whatever fails the exchange (no login, one the server no longer knows, an error status, no
    // connection, a reply that does not decode) ends the run: every dirty row stays dirty for the next one.
    std::optional<ProgressSyncResult> answer;
    try {
        auto sent = s.gateway.syncProgress(std::move(request));
        answer = co_await std::move(sent);
    } catch (const std::exception &error) {
        qCWarning(lcSync).noquote() << "Progress sync exchange failed:" << error.what();
        co_return false;
    }
    ProgressSyncResult reply = std::move(*answer);

    if (reply.progressEpoch != epoch && mayAdoptEpoch && lastSyncAtMs == 0) {
        // Not after a wipe: the epoch would outlive the progress it was adopted for.
        const qint64 adopted = reply.progressEpoch;
        std::function<QCoro::Task<>()> adopt = [&s, adopted]() -> QCoro::Task<> {
            auto storing = s.syncState.setProgressEpoch(adopted);
            co_await std::move(storing);
        };
        auto adopting = s.queue.applyIfCurrent(generation, std::move(adopt));
        if (!co_await std::move(adopting))
            co_return false;
        auto resending = send(false);
        const bool exchanged = co_await std::move(resending);
        co_return exchanged;
    }
    if (reply.progressEpoch != epoch) {
        auto resync = m_fullResync.run(reply.progressEpoch, generation);
        const bool stored = co_await std::move(resync);
        co_return stored;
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
    co_return true;
}

QCoro::Task<qint64> SyncUserProgressInteractor::takeCutOff()
{
    // Taken before any row is read: a row changed after it stays dirty, one stored before it is sent
    // and cleaned, even when a clock set back left rows stamped ahead of the wall clock.
    qint64 latestStored = 0;
    for (const auto &channel : m_services.channels) {
        auto reading = channel->latestDirtyStampMs();
        const qint64 latest = co_await std::move(reading);
        latestStored = std::max(latestStored, latest);
    }
    co_return m_services.clock.cutOff(latestStored);
}

} // namespace tavrimo

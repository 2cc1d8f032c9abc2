/*
 * Builds the synchronisation from the bottom up: applier, gateway and owner guard go into one sync
 * run, which the scheduler calls, and the request and offer services sit on top. The trigger is
 * listened to last, when the services it sets off exist.
 */
#include "app/progress/progress_sync_assembly.h"

#include "data/progress_sync/progress_sync_channels.h"

namespace tavrimo {

ProgressSyncAssembly::ProgressSyncAssembly(Dependencies d)
    : m_login(d.login),
      m_clock(d.progressClock),
      m_atomic(d.database),
      m_applier(createProgressSyncChannels(d.database), m_atomic, d.crashReporter),
      m_gateway(d.api),
      m_probe(d.database),
      m_owner(ProgressOwnerGuard::Services{
          m_probe, {createProgressSyncChannels(d.database), d.syncState, m_queue}, [this] { return askForeign(); }}),
      m_sync(SyncUserProgressInteractor::Services{createProgressSyncChannels(d.database), m_coordinator, d.syncState,
                                                  m_gateway, m_login, m_owner, d.network, m_applier, m_queue,
                                                  d.progressClock}),
      m_scheduler([this] { return m_sync.run(); }, d.timers),
      m_requests(m_login, d.settings, m_scheduler),
      m_syncOffer(m_login, d.settings, m_probe, m_requests),
      m_progressChanges(m_requests.listenProgressChanges(d.trigger))
{
}

// Returns an empty choice while no question is set. m_askForeign is read at each call, so the view
// can set it long after construction.
QCoro::Task<std::optional<ForeignProgressChoice>> ProgressSyncAssembly::askForeign()
{
    std::optional<ForeignProgressChoice> choice;
    if (m_askForeign) {
        auto asking = m_askForeign();
        choice = co_await std::move(asking);
    }
    co_return choice;
}

} // namespace tavrimo

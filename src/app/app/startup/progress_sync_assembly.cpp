/*
 * Builds the synchronisation of progress from the database up to the run itself, then connects the
 * scheduler and the change listener that lead to runs.
 */
#include "app/startup/progress_sync_assembly.h"

#include "data/progress_sync/progress_sync_channels.h"

namespace tavrimo {

// The scheduler's callback captures this, so the assembly must stay at one address.
ProgressSyncAssembly::ProgressSyncAssembly(Dependencies d)
    : m_atomic(d.database),
      m_applier(createProgressSyncChannels(d.database), m_atomic, d.crashReporter),
      m_gateway(d.api),
      m_sync(SyncUserProgressInteractor::Services{createProgressSyncChannels(d.database), m_coordinator, d.syncState,
                                                  m_gateway, m_login, d.network, m_applier, m_queue, d.timers}),
      m_scheduler([this] { return m_sync.run(); }, d.timers),
      m_requests(m_login, d.settings, m_scheduler),
      m_progressChanges(m_requests.listenProgressChanges(d.trigger))
{
}

} // namespace tavrimo

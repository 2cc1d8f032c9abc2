/*
 * Wires the bulk changes of progress from the local database and the sync assembly's shared
 * services. The clean-up objects are built once with the assembly and live as long as it does,
 * while the removal and logout objects are made anew on each call and belong to the caller. Both
 * kinds draw on the sync assembly's own run, queue and login, so that assembly must outlive this
 * one.
 */
#include "app/progress/progress_cleanup_assembly.h"

#include "app/progress/progress_sync_assembly.h"
#include "app/routing/core_router.h"
#include "data/progress_sync/progress_sync_channels.h"
#include "practice/practice_content_keys.h"

namespace tavrimo {

// The order of the members in the class matters: m_keys feeds m_compute, which both clean-ups
// take, and snapshotReplacement() is called here already and reads m_sync and m_syncState, which
// are set before it.
ProgressCleanupAssembly::ProgressCleanupAssembly(Dependencies d)
    : m_database(d.database),
      m_sync(d.sync),
      m_syncState(d.syncState),
      m_settings(d.settings),
      m_timers(d.timers),
      m_keys(d.database,
             [&files = d.practiceFiles](const CourseId &courseId) { return readPracticeContentKeys(files, courseId); }),
      m_compute(m_keys),
      m_local(d.database, m_compute),
      m_synced(SyncCourseProgressCleanupInteractor::Services{d.sync.syncRun(), m_compute, d.sync.gateway(),
                                                             snapshotReplacement()}),
      m_cleanupUserData(d.settings, d.sync.login(), m_local, m_synced),
      m_localRemoval(d.database)
{
}

ProgressSnapshotReplacement ProgressCleanupAssembly::snapshotReplacement()
{
    return {m_sync.applier(), m_syncState, m_sync.replaceQueue(), m_sync.progressClock()};
}

std::unique_ptr<RemoveCourseProgressUseCase>
ProgressCleanupAssembly::createRemoveCourseProgressUseCase(CoreRouter &router)
{
    // The dialog callback holds the router by reference, so the router must outlive the returned
    // use case.
    return std::make_unique<RemoveCourseProgressUseCase>(RemoveCourseProgressUseCase::Services{
        [&router] { return router.showRemoveCourseProgressDialog(); }, m_settings, m_sync.login(), m_sync.syncRun(),
        m_sync.gateway(), snapshotReplacement(), m_localRemoval});
}

std::unique_ptr<LogoutInteractor> ProgressCleanupAssembly::createLogoutInteractor(CoreRouter &router,
                                                                                  AccountLogout &account)
{
    // Logout gets its own set of channels over the same database, but shares the replace queue.
    return std::make_unique<LogoutInteractor>(
        LogoutInteractor::Services{m_settings,
                                   {createProgressSyncChannels(m_database), m_syncState, m_sync.replaceQueue()},
                                   m_sync.syncRun(),
                                   m_sync.login(),
                                   account,
                                   [&router] { return router.showDiscardUnsentProgressDialog(); },
                                   m_timers});
}

} // namespace tavrimo

/*
 * Wires the progress clean-up together: the key reader feeds the id computation, which the local
 * and the server clean-up share, and the user-data interactor gets both.
 */
#include "app/startup/progress_cleanup_assembly.h"

#include "app/startup/progress_sync_assembly.h"
#include "practice/practice_content_keys.h"

namespace tavrimo {

// The lambda binds the file storage itself, not the parameter d, so it stays valid after
// construction for as long as the storage lives.
ProgressCleanupAssembly::ProgressCleanupAssembly(Dependencies d)
    : m_keys(d.database,
             [&files = d.practiceFiles](const CourseId &courseId) { return readPracticeContentKeys(files, courseId); }),
      m_compute(m_keys),
      m_local(d.database, m_compute),
      m_synced(SyncCourseProgressCleanupInteractor::Services{d.sync.syncRun(), m_compute, d.sync.gateway(),
                                                             d.sync.applier(), d.syncState, d.sync.replaceQueue()}),
      m_cleanupUserData(d.settings, m_local, m_synced)
{
}

} // namespace tavrimo

/*
 * Has the server remove progress ids computed on this device, then replaces the local progress by
 * the snapshot it returns. The order is cut-off, sync, computing, request, replacement, and a step
 * that yields nothing ends the clean-up there.
 */
#include "domain/progress_sync/sync_course_progress_cleanup_interactor.h"

#include "common/logging/log_categories.h"

namespace tavrimo {

QCoro::Task<> SyncCourseProgressCleanupInteractor::run(CourseId courseId)
{
    // A standard exception ends here as a warning, so the caller cannot tell a failed clean-up
    // from a finished one.
    try {
        auto task = cleanup(std::move(courseId));
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCWarning(lcSync) << "Failed to cleanup progress:" << error.what();
    }
}

QCoro::Task<> SyncCourseProgressCleanupInteractor::cleanup(CourseId courseId)
{
    Services &s = m_services;
    // Taken before the sync: a row changed after it stays dirty and is kept, one before it the sync sends.
    const qint64 syncAtMs = s.replacement.takeCutOff();
    auto syncing = s.sync.runToCompletion();
    if (!co_await std::move(syncing)) {
        qCWarning(lcSync) << "Failed to cleanup progress: the sync before it did not complete";
        // Going on would let the snapshot replace changes the server has not received.
        co_return;
    }
    auto computing = s.compute.run(std::move(courseId));
    ProgressIdsToRemove ids = co_await std::move(computing);
    if (ids.isEmpty())
        co_return;
    auto sending = s.gateway.cleanupProgress(std::move(ids));
    std::optional<ProgressSyncResult> snapshot = co_await std::move(sending);
    if (!snapshot)
        co_return;

    // With a cut-off of 1000, a row stamped 1000 is replaced and one stamped 1001 is kept.
    auto replacing = s.replacement.run(std::move(*snapshot), syncAtMs);
    co_await std::move(replacing);
}

} // namespace tavrimo

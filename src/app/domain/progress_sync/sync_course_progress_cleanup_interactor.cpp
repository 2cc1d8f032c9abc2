#include "domain/progress_sync/sync_course_progress_cleanup_interactor.h"

#include <QDebug>

namespace tavrimo {

QCoro::Task<> SyncCourseProgressCleanupInteractor::run(CourseId courseId)
{
    try {
        auto task = cleanup(std::move(courseId));
        co_await std::move(task);
    } catch (const std::exception &error) {
        qDebug() << "Failed to cleanup progress:" << error.what();
    }
}

QCoro::Task<> SyncCourseProgressCleanupInteractor::cleanup(CourseId courseId)
{
    Services &s = m_services;
    auto syncing = s.sync.runToCompletion();
    if (!co_await std::move(syncing)) {
        qDebug() << "Failed to cleanup progress: the sync before it did not complete";
        co_return;
    }
    auto computing = s.compute.run(std::move(courseId));
    ProgressIdsToRemove ids = co_await std::move(computing);
    if (ids.isEmpty())
        co_return;
    auto sending = s.gateway.cleanupProgress(std::move(ids));
    const std::optional<ProgressSyncResult> snapshot = co_await std::move(sending);
    if (!snapshot)
        co_return;

    std::function<QCoro::Task<>()> replace = [&s, &snapshot]() -> QCoro::Task<> {
        auto apply = s.applier.run(snapshot->deltas, snapshot->serverTimeMs, true, snapshot->serverTimeMs);
        co_await std::move(apply);
        auto storeEpoch = s.syncState.setProgressEpoch(snapshot->progressEpoch);
        co_await std::move(storeEpoch);
        auto storeTime = s.syncState.setLastSyncAtMs(snapshot->serverTimeMs);
        co_await std::move(storeTime);
    };
    // A sync reply fetched before the snapshot is dropped instead of re-inserting what it removed.
    auto replacing = s.queue.replace(std::move(replace));
    co_await std::move(replacing);
}

} // namespace tavrimo

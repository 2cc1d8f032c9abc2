#include "domain/progress_sync/remove_course_progress_use_case.h"

#include "domain/progress_sync/progress_sync_availability.h"

namespace tavrimo {

QCoro::Task<> RemoveCourseProgressUseCase::run(CourseId courseId)
{
    Services &s = m_services;
    auto asking = s.ask();
    const std::optional<RemoveCourseProgressParams> params = co_await std::move(asking);
    if (!params || params->isEmpty())
        co_return;
    if (isProgressSyncAvailable(s.settings, s.login)) {
        auto removing = removeThroughServer(*params);
        co_await std::move(removing);
    } else {
        auto removing = s.local.run(std::move(courseId), *params);
        co_await std::move(removing);
    }
}

QCoro::Task<> RemoveCourseProgressUseCase::removeThroughServer(RemoveCourseProgressParams params)
{
    Services &s = m_services;
    // Taken before the sync: a row changed after it stays dirty and is kept, one before it the sync sends.
    const qint64 syncAtMs = s.replacement.takeCutOff();
    // The snapshot replaces every table, so a change not yet on the server would be lost.
    auto syncing = s.sync.runToCompletion();
    if (!co_await std::move(syncing))
        throw ProgressNotSyncedError();
    auto clearing = s.gateway.clearProgress(params);
    std::optional<ProgressSyncResult> snapshot = co_await std::move(clearing);
    if (!snapshot)
        co_return;
    auto replacing = s.replacement.run(std::move(*snapshot), syncAtMs);
    co_await std::move(replacing);
}

} // namespace tavrimo

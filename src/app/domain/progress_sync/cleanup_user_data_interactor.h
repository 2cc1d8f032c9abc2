#pragma once

#include "domain/progress_sync/course_progress_cleanup.h"
#include "domain/repositories/user_settings_repository.h"

namespace tavrimo {

// After a course update: the clean-up through the server when progress is synchronised, the
// local one otherwise.
class CleanupUserDataInteractor {
public:
    CleanupUserDataInteractor(UserSettingsRepository &settings, CourseProgressCleanup &local,
                              CourseProgressCleanup &synced)
        : m_settings(settings),
          m_local(local),
          m_synced(synced)
    {
    }

    QCoro::Task<> run(CourseId courseId)
    {
        CourseProgressCleanup &cleanup = m_settings.isProgressSyncEnabled() ? m_synced : m_local;
        auto task = cleanup.run(std::move(courseId));
        co_await std::move(task);
    }

private:
    UserSettingsRepository &m_settings;
    CourseProgressCleanup &m_local;
    CourseProgressCleanup &m_synced;
};

} // namespace tavrimo

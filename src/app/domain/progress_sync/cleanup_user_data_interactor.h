#pragma once

#include "domain/progress_sync/course_progress_cleanup.h"
#include "domain/progress_sync/progress_sync_availability.h"

namespace tavrimo {

// After a course update: the clean-up through the server when progress is synchronised for a
// logged-in user, the local one otherwise.
class CleanupUserDataInteractor {
public:
    CleanupUserDataInteractor(UserSettingsRepository &settings, const LoginState &login, CourseProgressCleanup &local,
                              CourseProgressCleanup &synced)
        : m_settings(settings),
          m_login(login),
          m_local(local),
          m_synced(synced)
    {
    }

    QCoro::Task<> run(CourseId courseId)
    {
        CourseProgressCleanup &cleanup = isProgressSyncAvailable(m_settings, m_login) ? m_synced : m_local;
        auto task = cleanup.run(std::move(courseId));
        co_await std::move(task);
    }

private:
    UserSettingsRepository &m_settings;
    const LoginState &m_login;
    CourseProgressCleanup &m_local;
    CourseProgressCleanup &m_synced;
};

} // namespace tavrimo

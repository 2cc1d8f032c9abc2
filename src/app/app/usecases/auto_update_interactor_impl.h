#pragma once

#include "app/lifecycle/lifecycle_ports.h"

#include <memory>

namespace tavrimo {

class CoreRouter;
class CoursesRepository;
class TimerSource;
class UserSettingsRepository;

// Checks the current course for new content at most once an hour and offers the update; when the
// storage no longer has the course's content, the application itself is out of date: it says so
// and removes the course. A clock set back before the stored check time makes the check due.
class AutoUpdateInteractorImpl final : public AutoUpdateInteractor {
public:
    AutoUpdateInteractorImpl(CoursesRepository &courses, UserSettingsRepository &settings, CoreRouter &router,
                             TimerSource &clock);

    QCoro::Task<> run(CourseId courseId) override;

private:
    bool isCheckDue() const;

    CoursesRepository &m_courses;
    UserSettingsRepository &m_settings;
    CoreRouter &m_router;
    TimerSource &m_clock;
    // A check runs detached and may end after the interactor is gone; it then touches nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tavrimo

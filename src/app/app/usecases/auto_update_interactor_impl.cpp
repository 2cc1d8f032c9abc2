/*
 * Checks a course for updates at most once per interval and acts on the outcome. A successful
 * check starts the update offer and records the time; a catalogue that is gone leads to the
 * update-app dialog and removal of the course. Any other failure changes nothing, so the check
 * stays due.
 */
#include "app/usecases/auto_update_interactor_impl.h"

#include "app/routing/core_router.h"
#include "app/usecases/course_update_offer.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "common/time/timer_source.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_settings_repository.h"

#include <chrono>

namespace tavrimo {

namespace {

// One hour, which is 3,600,000 ms.
constexpr qint64 kCheckIntervalMs = std::chrono::milliseconds(std::chrono::hours(1)).count();

} // namespace

AutoUpdateInteractorImpl::AutoUpdateInteractorImpl(CoursesRepository &courses, UserSettingsRepository &settings,
                                                   CoreRouter &router, TimerSource &clock)
    : m_courses(courses),
      m_settings(settings),
      m_router(router),
      m_clock(clock)
{
}

bool AutoUpdateInteractorImpl::isCheckDue() const
{
    const std::optional<QDateTime> last = m_settings.lastUpdateCheckTime();
    if (!last)
        return true;
    // With the last check at 12:00, 12:59 gives 3,540,000 ms and is not due, 13:00 gives exactly
    // the interval and is due, and 11:50 gives a negative value and is due.
    const qint64 sinceMs = last->msecsTo(m_clock.now());
    // A clock set back before the last check would otherwise hold every check off until it
    // catches up again.
    return sinceMs < 0 || sinceMs >= kCheckIntervalMs;
}

QCoro::Task<> AutoUpdateInteractorImpl::run(CourseId courseId)
{
    if (!isCheckDue())
        co_return;
    // Taken before suspending, because this object may be destroyed during the request; once it
    // has expired, no member may be touched.
    const std::weak_ptr<bool> alive = m_alive;
    auto checking = m_courses.checkCourseUpdates(courseId);
    const CourseCheckUpdateOutcome outcome = co_await std::move(checking);
    if (alive.expired())
        co_return;
    try {
        if (outcome.isSuccess()) {
            // Detached, so the time is stored without waiting for the user to answer the offer.
            runDetached(offerCourseUpdate(m_router, outcome.getOrThrow()), QStringLiteral("Course update offer"));
            // Recorded only after success, and from the end of the check rather than its start.
            auto storing = m_settings.setLastUpdateCheckTime(m_clock.now());
            co_await std::move(storing);
            co_return;
        }
        // Only a catalogue missing from the storage counts; other failures are retried next time.
        const bool contentGone =
            outcome.fold([](CourseCheckUpdateError error) { return error == CourseCheckUpdateError::resourceNotFound; },
                         [](const CourseCheckUpdateResult &) { return false; });
        if (!contentGone)
            co_return;
        m_router.showNeedUpdateAppDialog();
        auto removing = m_courses.removeCourse(courseId);
        // No member is used after this await, so the alive check need not be repeated.
        co_await std::move(removing);
    } catch (const std::exception &error) {
        qCDebug(lcContent) << "Course auto-update failed:" << error.what();
    }
}

} // namespace tavrimo

#pragma once

#include "domain/app_appearance.h"
#include "domain/entities/course.h"
#include "domain/entities/course_id.h"
#include "domain/entities/foreign_progress_choice.h"
#include "domain/entities/remove_course_progress_params.h"

#include <QCoroTask>

#include <optional>

namespace tavrimo {

// App-wide navigation used by the course screens, the updaters and start-up.
class CoreRouter {
public:
    virtual ~CoreRouter() = default;

    // Replacing makes the course list the only route.
    virtual void openCoursesPage(bool replaceStack) = 0;
    // The home page of the course becomes the only route.
    virtual void openMainPage(CourseId courseId) = 0;
    virtual void showNeedUpdateAppDialog() = 0;
    virtual QCoro::Task<std::optional<bool>> showSyncProgressOfferDialog() = 0;
    // False at once while an update is already being asked about or running, or the course list
    // is open; no answer counts as false.
    virtual QCoro::Task<bool> showConfirmCourseUpdateDialog() = 0;
    // Completes when the update page leaves.
    virtual QCoro::Task<> openCourseUpdatingPage(Course course, bool updateTests, bool updateMultiCases,
                                                 bool updatePractice) = 0;
    virtual QCoro::Task<std::optional<bool>> showConfirmRemovingCourseDialog() = 0;
    // "/remove_course_progress_dialog" pops with a map of the three ticks by their field names;
    // anything else is no answer.
    virtual QCoro::Task<std::optional<RemoveCourseProgressParams>> showRemoveCourseProgressDialog() = 0;
    // Asks whether to log out although some progress has not reached the server; true to discard it.
    virtual QCoro::Task<std::optional<bool>> showDiscardUnsentProgressDialog() = 0;
    // Asks what to do with the progress of another account found on the device; shown once at a
    // time, a second question meanwhile gets no answer.
    virtual QCoro::Task<std::optional<ForeignProgressChoice>> showForeignProgressDialog() = 0;
    virtual void openNotificationsPage() = 0;
    virtual void openSyncProgressSettingsPage() = 0;
    virtual QCoro::Task<std::optional<AppAppearance>> selectAppAppearance(AppAppearance current) = 0;
};

} // namespace tavrimo

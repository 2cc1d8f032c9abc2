#pragma once

#include "domain/app_appearance.h"
#include "domain/entities/course.h"
#include "domain/entities/course_id.h"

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
    virtual void openNotificationsPage() = 0;
    virtual void openSyncProgressSettingsPage() = 0;
    virtual QCoro::Task<std::optional<AppAppearance>> selectAppAppearance(AppAppearance current) = 0;
};

} // namespace tavrimo

#pragma once

#include "domain/entities/course.h"
#include "domain/entities/course_id.h"
#include "domain/entities/section.h"

#include <QCoroTask>
#include <optional>

namespace tavrimo {

// What the user chose for an installed course whose stored content is damaged.
enum class DamagedCourseChoice { downloadAgain, remove };

// What the course screens ask of the application's navigation; the composition root answers.
class CoursesNavigation {
public:
    virtual ~CoursesNavigation() = default;

    // Shown once even when asked for again while it is open.
    virtual void showNeedUpdateAppDialog() = 0;
    virtual void openSectionPage(const Section &section, bool isOddSection) = 0;
    virtual void openCourseLoadingPage(const Course &course) = 0;
    // Makes an installed course current, loads its caches and makes its home page the only route.
    virtual QCoro::Task<> openCourse(CourseId courseId) = 0;
    // Tells that the course's stored content is damaged and asks what to do; none when dismissed.
    virtual QCoro::Task<std::optional<DamagedCourseChoice>> askAboutDamagedCourse(const Course &course) = 0;
    // Removes an installed course once the user confirms; the catalogue then becomes the only route.
    virtual QCoro::Task<> removeCourse(CourseId courseId) = 0;
};

} // namespace tavrimo

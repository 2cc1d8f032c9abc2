#pragma once

#include "domain/entities/course.h"
#include "domain/entities/course_id.h"
#include "domain/entities/section.h"

#include <QCoroTask>

namespace tavrimo {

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
};

} // namespace tavrimo

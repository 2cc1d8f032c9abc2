#pragma once

#include "domain/entities/course_id.h"

#include <QCoroTask>

namespace tavrimo {

class CoreRouter;
class CourseUserDataRepository;
class CoursesRepository;

// Makes a course current, fills the caches with it and opens its home page, each step after the
// previous one; a failing step ends it.
class OpenCourseUseCase {
public:
    OpenCourseUseCase(CourseUserDataRepository &courseUserData, CoursesRepository &courses, CoreRouter &router);

    QCoro::Task<> call(CourseId courseId);

private:
    CourseUserDataRepository &m_courseUserData;
    CoursesRepository &m_courses;
    CoreRouter &m_router;
};

} // namespace tavrimo

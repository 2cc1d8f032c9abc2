#pragma once

#include "domain/entities/course_id.h"

#include <QCoroTask>

namespace tavrimo {

class CoreRouter;
class CoursesRepository;

// Removes a course once the user confirms, then shows the course list alone.
class RemoveCourseUseCase {
public:
    RemoveCourseUseCase(CoreRouter &router, CoursesRepository &courses);

    QCoro::Task<> call(CourseId courseId);

private:
    CoreRouter &m_router;
    CoursesRepository &m_courses;
};

} // namespace tavrimo

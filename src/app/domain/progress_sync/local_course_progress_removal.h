#pragma once

#include "domain/entities/course_id.h"
#include "domain/entities/remove_course_progress_params.h"

#include <QCoroTask>

namespace tavrimo {

// Removes the chosen kinds of a course's progress on this device only, all or nothing.
class LocalCourseProgressRemoval {
public:
    virtual ~LocalCourseProgressRemoval() = default;
    virtual QCoro::Task<> run(CourseId courseId, RemoveCourseProgressParams params) = 0;
};

} // namespace tavrimo

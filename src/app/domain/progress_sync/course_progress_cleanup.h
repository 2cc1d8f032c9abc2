#pragma once

#include "domain/entities/course_id.h"

#include <QCoroTask>

namespace tavrimo {

// Removes the progress of what a course's content no longer holds.
class CourseProgressCleanup {
public:
    virtual ~CourseProgressCleanup() = default;
    virtual QCoro::Task<> run(CourseId courseId) = 0;
};

} // namespace tavrimo

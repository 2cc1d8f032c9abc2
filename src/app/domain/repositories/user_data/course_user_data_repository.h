#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/course_id.h"

#include <QCoroTask>
#include <optional>

namespace tavrimo {

// Which course is the current one.
class CourseUserDataRepository {
public:
    virtual ~CourseUserDataRepository() = default;

    // The current course, none when no course is current; again after every change. Several
    // current courses are reported and repaired, keeping the first.
    virtual Stream<std::optional<CourseId>> defaultCourseId() = 0;
    // Completes when the course is the only current one (none when it is not installed).
    virtual QCoro::Task<> updateDefaultCourseId(CourseId courseId) = 0;
};

} // namespace tavrimo

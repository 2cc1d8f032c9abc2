#pragma once

#include "domain/entities/course.h"

#include <optional>

namespace tavrimo {

struct DetailedCourseInfo {
    Course course;
    int questionsCount = 0;
    // Absent when the course has no clinical cases.
    std::optional<int> multiCasesCount;

    bool operator==(const DetailedCourseInfo &) const = default;
};

} // namespace tavrimo

#pragma once

#include "domain/entities/course.h"
#include "domain/entities/enum_text.h"

namespace tavrimo {

// What a course update check found: the catalogue's newer description and which parts changed.
struct CourseCheckUpdateResult {
    Course course;
    bool testsHaveUpdate = false;
    bool multiCasesHaveUpdate = false;
    bool practiceHasUpdate = false;

    bool operator==(const CourseCheckUpdateResult &) const = default;
};

// In the order in which the profile answers them.
enum class CourseCheckUpdateError { noNetwork, resourceNotFound, failure };

inline constexpr std::array<const char *, 3> kCourseCheckUpdateErrorNames{"noNetwork", "resourceNotFound", "failure"};

inline QString toString(CourseCheckUpdateError value)
{
    return enumText("CourseCheckUpdateError", kCourseCheckUpdateErrorNames, value);
}

} // namespace tavrimo

#pragma once

#include "domain/entities/course_id.h"

namespace tavrimo {

// A practical-skills station of a course.
struct PracticeStationId {
    int id = 0;
    CourseId courseId;

    bool operator==(const PracticeStationId &) const = default;
};

// A practice question of a course.
struct PracticeQuestionId {
    int id = 0;
    CourseId courseId;

    bool operator==(const PracticeQuestionId &) const = default;
};

inline size_t qHash(const PracticeStationId &stationId, size_t seed = 0) noexcept
{
    return ::qHash(stationId.id, seed) ^ qHash(stationId.courseId, seed);
}

inline size_t qHash(const PracticeQuestionId &questionId, size_t seed = 0) noexcept
{
    return ::qHash(questionId.id, seed) ^ qHash(questionId.courseId, seed);
}

} // namespace tavrimo

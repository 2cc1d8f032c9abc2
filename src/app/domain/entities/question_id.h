#pragma once

#include "domain/entities/course_id.h"

namespace tavrimo {

// A question's id within its course.
struct QuestionId {
    int id = 0;
    CourseId courseId;

    bool operator==(const QuestionId &) const = default;
};

inline size_t qHash(const QuestionId &questionId, size_t seed = 0) noexcept
{
    return ::qHash(questionId.id, seed) ^ qHash(questionId.courseId, seed);
}

} // namespace tavrimo

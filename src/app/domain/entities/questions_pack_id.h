#pragma once

#include "domain/entities/course_id.h"

namespace tavrimo {

// A pack's id within its course. A content section and a block may share the integer id;
// isSection keeps them apart.
struct QuestionsPackId {
    int id = 0;
    CourseId courseId;
    bool isSection = false;

    bool operator==(const QuestionsPackId &) const = default;
};

inline size_t qHash(const QuestionsPackId &packId, size_t seed = 0) noexcept
{
    return ::qHash(packId.id, seed) ^ qHash(packId.courseId, seed) ^ ::qHash(packId.isSection, seed);
}

} // namespace tavrimo

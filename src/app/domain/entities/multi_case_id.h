#pragma once

#include "domain/entities/course_id.h"

namespace tavrimo {

// A clinical case of a course; case ids are texts.
struct MultiCaseId {
    QString id;
    CourseId courseId;

    bool operator==(const MultiCaseId &) const = default;
};

inline size_t qHash(const MultiCaseId &caseId, size_t seed = 0) noexcept
{
    return qHash(caseId.id, seed) ^ qHash(caseId.courseId, seed);
}

} // namespace tavrimo

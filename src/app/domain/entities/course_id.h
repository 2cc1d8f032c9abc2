#pragma once

#include <QHashFunctions>
#include <QString>

namespace tavrimo {

// Identifies a course by its id text; the key of every course-related row and map.
struct CourseId {
    QString id;

    bool operator==(const CourseId &) const = default;
    QString toString() const { return QStringLiteral("CourseId(") + id + u')'; }
};

inline size_t qHash(const CourseId &courseId, size_t seed = 0) noexcept
{
    return qHash(courseId.id, seed);
}

} // namespace tavrimo

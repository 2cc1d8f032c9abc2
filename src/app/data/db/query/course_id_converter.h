#pragma once

#include "domain/entities/course_id.h"

namespace tavrimo {

// Course ids are TEXT in every table and CourseId values in every row record.
struct CourseIdConverter {
    static QString toSql(const CourseId &courseId) { return courseId.id; }
    static CourseId fromSql(const QString &text) { return CourseId{text}; }
};

} // namespace tavrimo

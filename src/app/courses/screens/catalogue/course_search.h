#pragma once

#include "domain/entities/course.h"

#include <QList>
#include <QSet>
#include <QString>

namespace tavrimo {

// The catalogue searches match course names only: a plain substring test after lower-casing both
// sides, untrimmed.
bool courseNameMatches(const Course &course, const QString &query);

// The courses whose id is not installed and whose name matches, in their order.
QList<Course> coursesToOffer(const QList<Course> &courses, const QSet<CourseId> &installed, const QString &query = {});

} // namespace tavrimo

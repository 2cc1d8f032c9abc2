/*
 * Filters catalogue courses by name and by what is already installed, leaving the input lists
 * untouched.
 */
#include "courses/screens/catalogue/course_search.h"

namespace tavrimo {

bool courseNameMatches(const Course &course, const QString &query)
{
    // An empty query is contained in every name, so coursesToOffer without a query filters by
    // installed ids alone.
    return course.name().toLower().contains(query.toLower());
}

QList<Course> coursesToOffer(const QList<Course> &courses, const QSet<CourseId> &installed, const QString &query)
{
    QList<Course> kept;
    for (const Course &course : courses) {
        if (!installed.contains(course.id()) && courseNameMatches(course, query))
            kept.append(course);
    }
    return kept;
}

} // namespace tavrimo

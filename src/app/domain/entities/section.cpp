/*
 * Builds sections around shared constant data; changing the courses makes a new section and leaves
 * existing copies untouched.
 */
#include "domain/entities/section.h"

namespace tavrimo {

Section::Section(QString name, QString description, QList<Course> courses)
    : m_data(std::make_shared<const Data>(Data{std::move(name), std::move(description), std::move(courses)}))
{
}

Section Section::withCourses(QList<Course> courses) const
{
    return Section(name(), description(), std::move(courses));
}

} // namespace tavrimo

/*
 * Moves the arguments into one shared record; a second course built from equal values has another
 * record and compares unequal.
 */
#include "domain/entities/course.h"

namespace tavrimo {

Course::Course(CourseId id, QString name, QString sectionName, QString fileName, int version, qint64 generatedDate)
    : m_data(std::make_shared<const Data>(
        Data{std::move(id), std::move(name), std::move(sectionName), std::move(fileName), version, generatedDate}))
{
}

} // namespace tavrimo

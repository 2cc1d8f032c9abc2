#pragma once

#include "domain/entities/course.h"

#include <QList>
#include <QString>
#include <memory>

namespace tavrimo {

// A section of the course catalogue with its courses in catalogue order. Immutable and shared;
// equal only to copies of itself.
class Section {
public:
    Section(QString name, QString description, QList<Course> courses);

    const QString &name() const { return m_data->name; }
    const QString &description() const { return m_data->description; }
    const QList<Course> &courses() const { return m_data->courses; }

    Section withCourses(QList<Course> courses) const;

    bool operator==(const Section &other) const { return m_data == other.m_data; }

private:
    struct Data {
        QString name;
        QString description;
        QList<Course> courses;
    };
    std::shared_ptr<const Data> m_data;
};

} // namespace tavrimo

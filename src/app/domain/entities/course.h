#pragma once

#include "domain/entities/course_id.h"

#include <QString>
#include <memory>

namespace tavrimo {

// A course of the catalogue. Immutable and shared; callers compare courses by their id, and two
// Course values are equal only when they are the same one.
class Course {
public:
    Course(CourseId id, QString name, QString sectionName, QString fileName, int version, qint64 generatedDate);

    const CourseId &id() const { return m_data->id; }
    const QString &name() const { return m_data->name; }
    // The catalogue section the course was listed under.
    const QString &sectionName() const { return m_data->sectionName; }
    // The name of the content file on the content storage.
    const QString &fileName() const { return m_data->fileName; }
    int version() const { return m_data->version; }
    qint64 generatedDate() const { return m_data->generatedDate; }

    bool operator==(const Course &other) const { return m_data == other.m_data; }

private:
    struct Data {
        CourseId id;
        QString name;
        QString sectionName;
        QString fileName;
        int version;
        qint64 generatedDate;
    };
    std::shared_ptr<const Data> m_data;
};

} // namespace tavrimo

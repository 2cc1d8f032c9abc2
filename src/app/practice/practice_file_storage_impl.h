#pragma once

#include "domain/entities/course_id.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavrimo {

// The store of the per-course practice files, obscured with the 64-byte practice key.
class PracticeFileStorageImpl {
public:
    PracticeFileStorageImpl(QString folder, QByteArray key) : m_folder(std::move(folder)), m_key(std::move(key)) {}

    const QString &folder() const { return m_folder; }

    // The course's file, restored; absent when there is none. Runs on the caller's thread.
    std::optional<QByteArray> read(const CourseId &courseId) const;
    // Replaces the course's file whole (a temporary file, then a rename); throws when it cannot.
    void write(const CourseId &courseId, const QByteArray &plain) const;
    void remove(const CourseId &courseId) const;

private:
    // The course id is percent-encoded, so it stays one file name inside the folder.
    QString pathOf(const CourseId &courseId) const;

    QString m_folder;
    QByteArray m_key;
};

} // namespace tavrimo

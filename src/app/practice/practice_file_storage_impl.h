#pragma once

#include "common/reactive/event_subject.h"
#include "practice/content/practice_content_values.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace tavrimo {

namespace proto::practice {
class PracticeData;
}

// The per-course practice files, obscured with the 64-byte practice key, and the parsed content
// of the courses loaded from them. Decoding and mapping run off the UI thread; the parsed
// content changes only on the UI thread, at the end of a save, a load or a clear.
class PracticeFileStorageImpl {
public:
    // Anything larger is not a practice file of ours and is not decoded.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    // Throws std::invalid_argument for a key of another length than 64 bytes.
    PracticeFileStorageImpl(QString folder, QByteArray key);

    const QString &folder() const { return m_file.folder; }

    // The course's file, restored; absent when there is none. Throws for a file above the cap.
    // Runs on the caller's thread.
    std::optional<QByteArray> read(const CourseId &courseId) const { return m_file.read(courseId); }
    // Replaces the course's file whole (a temporary file, then a rename); throws when it cannot.
    void write(const CourseId &courseId, const QByteArray &plain) const { m_file.write(courseId, plain); }
    void remove(const CourseId &courseId) const { m_file.remove(courseId); }

    // Maps the content (a message without a hash fails before the file is touched), writes its
    // file and then keeps the content for the course.
    QCoro::Task<> savePracticeData(CourseId courseId, std::shared_ptr<const proto::practice::PracticeData> data);
    // Reads the course's file once; a file that cannot be read is deleted. Never fails. A call while
    // the course's read runs waits for that read.
    QCoro::Task<> loadCache(CourseId courseId);
    void clearPractice(const CourseId &courseId);
    // Removes the files of every course but the installed ones, and the unfinished writes a killed process
    // left; the files of the courses downloading stay as they are. Without the installed courses every
    // course's file stays.
    void removeLeftovers(const std::optional<QSet<CourseId>> &installed, const QSet<CourseId> &downloading);

    std::optional<QString> getStoredPracticeHash(const CourseId &courseId) const;
    std::optional<PracticeMainContent> getMainContent(const CourseId &courseId) const;
    std::optional<PracticeStationData> getStationData(const CourseId &courseId, int stationId) const;
    QList<PracticeQuizQuestionPtr> getStationQuestions(const CourseId &courseId, int stationId) const;
    // Station after station, in the order the stations first appear.
    QList<PracticeQuizQuestionPtr> getAllStationQuestions(const CourseId &courseId) const;

private:
    // The files alone: copied into the work that runs off the UI thread.
    struct Files {
        QString folder;
        QByteArray key;

        // The course id is percent-encoded, so it stays one file name inside the folder.
        QString pathOf(const CourseId &courseId) const;
        std::optional<QByteArray> read(const CourseId &courseId) const;
        void write(const CourseId &courseId, const QByteArray &plain) const;
        void remove(const CourseId &courseId) const;
    };

    using ContentPtr = std::shared_ptr<const PracticeCourseContent>;

    const PracticeCourseContent *contentOf(const CourseId &courseId) const;
    QCoro::Task<> readIntoCache(CourseId courseId);

    Files m_file;
    QHash<CourseId, ContentPtr> m_contents;
    // The reads running, each announcing its end.
    QHash<CourseId, std::shared_ptr<EventSubject<bool>>> m_reads;
    // Owns the waits for work off the UI thread: none resumes into this object once it is gone.
    QObject m_offThreadWaits;
};

} // namespace tavrimo

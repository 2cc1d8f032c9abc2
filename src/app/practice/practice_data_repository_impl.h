#pragma once

#include "common/reactive/event_subject.h"
#include "practice/content/practice_data_repository.h"

#include <QObject>
#include <memory>

namespace tavrimo {

class PracticeFileStorageImpl;
class WebService;

// The practice content on the content storage and in the practice file store, one file per course.
class PracticeDataRepositoryImpl final : public PracticeDataRepository {
public:
    PracticeDataRepositoryImpl(const WebService &webService, PracticeFileStorageImpl &files);

    QCoro::Task<bool> hasRemotePractice(CourseId courseId) override;
    QCoro::Task<bool> hasPracticeUpdates(CourseId courseId, std::optional<bool> storedFlag) override;
    QCoro::Task<bool> downloadPracticeData(CourseId courseId) override;
    QCoro::Task<> clearPractice(CourseId courseId) override;
    void removeLeftovers(const std::optional<QSet<CourseId>> &installed, const QSet<CourseId> &downloading) override;
    QCoro::Task<> preloadCache(CourseId courseId) override;

    std::optional<PracticeMainContent> getMainContent(const CourseId &courseId) const override;
    std::optional<PracticeStationData> getStationData(const CourseId &courseId, int stationId) const override;
    QList<PracticeQuizQuestionPtr> getStationQuestions(const CourseId &courseId, int stationId) const override;
    QList<PracticeQuizQuestionPtr> getAllStationQuestions(const CourseId &courseId) const override;
    Stream<CourseId> onPracticeUpdated() const override { return m_updated.stream(); }

private:
    // What the server's index says: a hash, no practice (not found, or an empty hash), or nothing
    // known (offline, a server failure, a file that does not decrypt).
    struct RemoteHash {
        enum class Answer { hash, noPractice, unknown };
        Answer answer = Answer::unknown;
        QString hash;
    };

    QCoro::Task<RemoteHash> fetchRemoteHash(CourseId courseId);
    // The hash of the course's practice in memory, else of its file; empty when neither can tell.
    QString storedHash(const CourseId &courseId) const;

    const WebService &m_webService;
    PracticeFileStorageImpl &m_files;
    EventSubject<CourseId> m_updated;
    // A check or download may end after the repository is gone (the application closed meanwhile); it then
    // touches nothing of it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Owns the waits for work off the UI thread: none resumes into this object once it is gone.
    QObject m_offThreadWaits;
};

} // namespace tavrimo

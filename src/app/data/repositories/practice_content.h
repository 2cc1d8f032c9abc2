#pragma once

#include "domain/entities/course_id.h"

#include <QCoroTask>
#include <optional>

namespace tavrimo {

class PracticeFileStorageImpl;
class WebService;

// The practice content of a course as installing, checking, removing and opening a course use
// it: one file per course, kept by the practice file store. The practice screens fill in the
// cache (preloadCache).
class PracticeContent {
public:
    PracticeContent(const WebService &webService, const PracticeFileStorageImpl &files);
    virtual ~PracticeContent() = default;

    // True when the server's practice index carries a hash; false on any failure.
    QCoro::Task<bool> hasRemotePractice(CourseId courseId);
    // With practice stored (flag true): the remote hash is missing or differs from the stored
    // one; otherwise: the server has practice.
    QCoro::Task<bool> hasPracticeUpdates(CourseId courseId, std::optional<bool> storedFlag);
    // Downloads, checks and stores the course's practice file. False when nothing was stored
    // (a missing file also clears the stored one); never fails.
    QCoro::Task<bool> downloadPracticeData(CourseId courseId);
    QCoro::Task<> clearPractice(CourseId courseId);

    virtual QCoro::Task<> preloadCache(CourseId courseId);

private:
    QCoro::Task<std::optional<QString>> fetchRemoteHash(CourseId courseId);

    const WebService &m_webService;
    const PracticeFileStorageImpl &m_files;
};

} // namespace tavrimo

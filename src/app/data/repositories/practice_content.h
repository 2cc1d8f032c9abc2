#pragma once

#include "domain/entities/course_id.h"

#include <QCoroTask>
#include <QSet>
#include <optional>

namespace tavrimo {

// The practice content of a course as installing, checking, removing and opening a course use
// it; the practice feature implements it.
class PracticeContent {
public:
    virtual ~PracticeContent() = default;

    // True when the server's practice index carries a hash; false on any failure.
    virtual QCoro::Task<bool> hasRemotePractice(CourseId courseId) = 0;
    // With practice stored (flag true): the remote hash is missing or differs from the stored
    // one; otherwise: the server has practice.
    virtual QCoro::Task<bool> hasPracticeUpdates(CourseId courseId, std::optional<bool> storedFlag) = 0;
    // Downloads, checks and stores the course's practice content. False when the server has no file
    // (which also clears the stored one); a download, a file or a write that fails throws, and the
    // stored content stays.
    virtual QCoro::Task<bool> downloadPracticeData(CourseId courseId) = 0;
    virtual QCoro::Task<> clearPractice(CourseId courseId) = 0;
    // Removes the practice of every course but the installed ones, and what unfinished writes left; the
    // practice of the courses downloading stays as it is. Without the installed courses (a course whose id
    // cannot be read) no course's practice is known to be left over, and only the unfinished writes go.
    virtual void removeLeftovers(const std::optional<QSet<CourseId>> &installed, const QSet<CourseId> &downloading) = 0;
    // Makes the course's stored practice the one the practice screens serve.
    virtual QCoro::Task<> preloadCache(CourseId courseId) = 0;
};

} // namespace tavrimo

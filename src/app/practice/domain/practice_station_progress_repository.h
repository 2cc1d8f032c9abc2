/*
 * Separates the users of station done marks from their storage, with one-off reads, a stream per
 * course and deletion by station or course.
 */
#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/practice_ids.h"

#include <QCoroTask>
#include <QSet>

namespace tavrimo {

// The practical-skills stations the user marked as done.
class PracticeStationProgressRepository {
public:
    virtual ~PracticeStationProgressRepository() = default;

    virtual QCoro::Task<bool> isStationDone(CourseId courseId, int stationId) = 0;
    virtual Stream<QSet<PracticeStationId>> watchDoneStationIds(CourseId courseId) = 0;
    // Takes no flag: this interface can only set the mark, and deletion removes it.
    virtual QCoro::Task<> setStationDone(CourseId courseId, int stationId) = 0;
    virtual QCoro::Task<> deleteAllForCourse(CourseId courseId) = 0;
    virtual QCoro::Task<bool> hasAny() = 0;
    virtual QCoro::Task<> deleteEntry(PracticeStationId id) = 0;
};

} // namespace tavrimo

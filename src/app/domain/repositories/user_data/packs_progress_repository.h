#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/questions_pack_id.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>

namespace tavrimo {

// Per question pack (block or section): the best short-exam result and the completed mark.
class PacksProgressRepository {
public:
    virtual ~PacksProgressRepository() = default;

    // Blocks and sections marked completed.
    virtual Stream<QSet<QuestionsPackId>> completedRanges(CourseId courseId) = 0;
    // 0 when none is stored.
    virtual Stream<int> watchPackBestResult(QuestionsPackId id) = 0;
    // Stores the given percentage as it is; only the caller compares with the previous best.
    virtual QCoro::Task<> savePackBestResult(QuestionsPackId id, int result) = 0;
    // Every stored block of the course to its best result (0 when only completed).
    virtual Stream<QHash<QuestionsPackId, int>> watchRangeBestResults(CourseId courseId) = 0;
    virtual QCoro::Task<> completeRange(QuestionsPackId id) = 0;
    virtual QCoro::Task<> deleteAllPackProgressForCourse(CourseId courseId) = 0;
    virtual QCoro::Task<bool> hasAnyProgress() = 0;
    virtual QCoro::Task<> deleteEntry(QuestionsPackId id) = 0;
};

} // namespace tavrimo

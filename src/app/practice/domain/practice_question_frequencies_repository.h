/*
 * Lets callers follow the answer counts of a course as a stream, raise them and delete them
 * without knowing the storage.
 */
#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/practice_ids.h"

#include <QCoroTask>
#include <QHash>
#include <QList>

namespace tavrimo {

// How often each practice question was answered.
class PracticeQuestionFrequenciesRepository {
public:
    virtual ~PracticeQuestionFrequenciesRepository() = default;

    virtual Stream<QHash<PracticeQuestionId, int>> getQuestionFrequencies(CourseId courseId) = 0;
    // Each id carries its own course, so no separate course argument is needed.
    virtual QCoro::Task<> incrementFrequencyQuestion(QList<PracticeQuestionId> ids) = 0;
    virtual QCoro::Task<> deleteFrequenciesForCourse(CourseId courseId) = 0;
    virtual QCoro::Task<bool> hasAny() = 0;
    virtual QCoro::Task<> deleteEntry(PracticeQuestionId id) = 0;
};

} // namespace tavrimo

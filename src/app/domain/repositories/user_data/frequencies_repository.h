#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/question_id.h"

#include <QCoroTask>
#include <QHash>
#include <QList>

namespace tavrimo {

// How often each test question was given to the user.
class FrequenciesRepository {
public:
    virtual ~FrequenciesRepository() = default;

    virtual Stream<QHash<QuestionId, int>> getQuestionFrequencies(CourseId courseId) = 0;
    // A question listed twice counts twice.
    virtual QCoro::Task<> incrementFrequencyQuestion(QList<QuestionId> ids) = 0;
    virtual QCoro::Task<> deleteFrequenciesForCourse(CourseId courseId) = 0;
    virtual QCoro::Task<bool> hasAny() = 0;
    virtual QCoro::Task<> deleteEntry(QuestionId id) = 0;
};

} // namespace tavrimo

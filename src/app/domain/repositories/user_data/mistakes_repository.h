#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/question_id.h"

#include <QCoroTask>
#include <QList>
#include <QSet>

namespace tavrimo {

// The questions the user answered wrongly and has not yet put right.
class MistakesRepository {
public:
    virtual ~MistakesRepository() = default;

    virtual Stream<QSet<QuestionId>> mistakes(CourseId courseId) = 0;
    // Each listed question counts one more mistake and is in the list again.
    virtual QCoro::Task<> addQuestionToMistakes(QList<QuestionId> ids) = 0;
    // Takes the questions out of the list; their mistake counts stay.
    virtual QCoro::Task<> removeQuestionsFromMistakes(QSet<QuestionId> ids) = 0;
    virtual QCoro::Task<> deleteMistakesForCourse(CourseId courseId) = 0;
    virtual QCoro::Task<bool> hasAny() = 0;
    virtual QCoro::Task<> deleteEntry(QuestionId id) = 0;
};

} // namespace tavrimo

/*
 * Adds the mistake flag and count to QuestionMarksRepository, which holds the database, sync
 * trigger and clock used by the writes.
 */
#pragma once

#include "data/repositories/question_marks_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"

namespace tavrimo {

class MistakesRepositoryImpl final : public QuestionMarksRepository<MistakesRepository> {
public:
    MistakesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock);

    Stream<QSet<QuestionId>> mistakes(CourseId courseId) override;
    QCoro::Task<> addQuestionToMistakes(QList<QuestionId> ids) override;
    QCoro::Task<> removeQuestionsFromMistakes(QSet<QuestionId> ids) override;
    QCoro::Task<> deleteMistakesForCourse(CourseId courseId) override;

private:
    // The write behind addQuestionToMistakes without the sync trigger, which the caller has to
    // apply.
    QCoro::Task<> addEach(QList<QuestionId> ids);
};

} // namespace tavrimo

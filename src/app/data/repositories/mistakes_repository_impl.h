#pragma once

#include "domain/repositories/user_data/mistakes_repository.h"

namespace tavrimo {

class ProgressClock;
class SyncTrigger;
class VelmoraDatabase;

class MistakesRepositoryImpl final : public MistakesRepository {
public:
    MistakesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock);

    Stream<QSet<QuestionId>> mistakes(CourseId courseId) override;
    QCoro::Task<> addQuestionToMistakes(QList<QuestionId> ids) override;
    QCoro::Task<> removeQuestionsFromMistakes(QSet<QuestionId> ids) override;
    QCoro::Task<> deleteMistakesForCourse(CourseId courseId) override;
    QCoro::Task<bool> hasAny() override;
    QCoro::Task<> deleteEntry(QuestionId id) override;

private:
    QCoro::Task<> addEach(QList<QuestionId> ids);

    VelmoraDatabase &m_database;
    SyncTrigger &m_syncTrigger;
    ProgressClock &m_clock;
};

} // namespace tavrimo

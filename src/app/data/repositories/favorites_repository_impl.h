#pragma once

#include "domain/repositories/user_data/favorites_repository.h"

namespace tavrimo {

class ProgressClock;
class SyncTrigger;
class VelmoraDatabase;

class FavoritesRepositoryImpl final : public FavoritesRepository {
public:
    FavoritesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock);

    Stream<QSet<QuestionId>> favorites(CourseId courseId) override;
    Stream<QSet<QuestionId>> learnedFavorites(CourseId courseId) override;
    QCoro::Task<> addToFavorites(QuestionId id) override;
    QCoro::Task<> removeFromFavorites(QuestionId id) override;
    QCoro::Task<> markFavoriteQuestionsLearned(QList<QuestionId> ids) override;
    QCoro::Task<> resetLearned(CourseId courseId) override;
    QCoro::Task<bool> hasAny() override;
    QCoro::Task<> deleteEntry(QuestionId id) override;

private:
    Stream<QSet<QuestionId>> watchIds(CourseId courseId, QString condition);

    VelmoraDatabase &m_database;
    SyncTrigger &m_syncTrigger;
    ProgressClock &m_clock;
};

} // namespace tavrimo

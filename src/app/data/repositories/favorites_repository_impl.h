/*
 * Adds the favourite and learned marks to QuestionMarksRepository, which holds the database, sync
 * trigger and clock used by the writes. removeFromFavorites also clears the learned mark, while
 * resetLearned clears that mark alone.
 */
#pragma once

#include "data/repositories/question_marks_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"

namespace tavrimo {

class FavoritesRepositoryImpl final : public QuestionMarksRepository<FavoritesRepository> {
public:
    FavoritesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock);

    Stream<QSet<QuestionId>> favorites(CourseId courseId) override;
    Stream<QSet<QuestionId>> learnedFavorites(CourseId courseId) override;
    QCoro::Task<> addToFavorites(QuestionId id) override;
    QCoro::Task<> removeFromFavorites(QuestionId id) override;
    QCoro::Task<> markFavoriteQuestionsLearned(QList<QuestionId> ids) override;
    QCoro::Task<> resetLearned(CourseId courseId) override;
};

} // namespace tavrimo

#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/question_id.h"

#include <QCoroTask>
#include <QList>
#include <QSet>

namespace tavrimo {

// The user's favourite questions. Writes made for the user stamp the row, mark it for sync and
// notify the sync trigger; removals keep the row with the flag cleared.
class FavoritesRepository {
public:
    virtual ~FavoritesRepository() = default;

    virtual Stream<QSet<QuestionId>> favorites(CourseId courseId) = 0;
    virtual Stream<QSet<QuestionId>> learnedFavorites(CourseId courseId) = 0;
    // A learned favourite added again starts unlearned.
    virtual QCoro::Task<> addToFavorites(QuestionId id) = 0;
    virtual QCoro::Task<> removeFromFavorites(QuestionId id) = 0;
    // Only rows that exist change; the caller passes favourites.
    virtual QCoro::Task<> markFavoriteQuestionsLearned(QList<QuestionId> ids) = 0;
    // Clears the learned marks of the course (stamped and marked for sync, no notice).
    virtual QCoro::Task<> resetLearned(CourseId courseId) = 0;
    // True when the table holds any row, whatever its flags.
    virtual QCoro::Task<bool> hasAny() = 0;
    // Removes the row without a trace (progress clean-up).
    virtual QCoro::Task<> deleteEntry(QuestionId id) = 0;
};

} // namespace tavrimo

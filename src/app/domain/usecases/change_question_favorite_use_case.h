#pragma once

#include "domain/entities/question_id.h"

#include <QCoroTask>

namespace tavrimo {

class FavoritesRepository;

// Marks a question as a favourite or takes the mark away.
class ChangeQuestionFavoriteUseCase {
public:
    explicit ChangeQuestionFavoriteUseCase(FavoritesRepository &favorites);

    // A failure of the repository reaches the caller.
    QCoro::Task<> run(QuestionId id, bool isFavorite);

private:
    FavoritesRepository &m_favorites;
};

} // namespace tavrimo

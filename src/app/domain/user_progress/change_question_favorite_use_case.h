#pragma once

#include "domain/repositories/user_data/favorites_repository.h"

namespace tavrimo {

// The one way screens mark or unmark a favourite question; the write leads to a sync.
class ChangeQuestionFavoriteUseCase {
public:
    explicit ChangeQuestionFavoriteUseCase(FavoritesRepository &favorites) : m_favorites(favorites) {}

    // favorite: the wanted new state.
    QCoro::Task<> run(QuestionId id, bool favorite);

private:
    FavoritesRepository &m_favorites;
};

} // namespace tavrimo

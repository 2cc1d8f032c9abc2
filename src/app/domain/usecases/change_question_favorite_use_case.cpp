/*
 * Turns the wanted favourite state into one repository write, an add or a remove, and completes
 * when that write does.
 */
#include "domain/usecases/change_question_favorite_use_case.h"

#include "domain/repositories/user_data/favorites_repository.h"

namespace tavrimo {

ChangeQuestionFavoriteUseCase::ChangeQuestionFavoriteUseCase(FavoritesRepository &favorites) : m_favorites(favorites) {}

QCoro::Task<> ChangeQuestionFavoriteUseCase::run(QuestionId id, bool isFavorite)
{
    // The flag is the target state, not a toggle, so the current state is never read.
    if (isFavorite) {
        auto adding = m_favorites.addToFavorites(id);
        co_await std::move(adding);
    } else {
        auto removing = m_favorites.removeFromFavorites(id);
        co_await std::move(removing);
    }
}

} // namespace tavrimo

/*
 * Chooses the add or remove write by the wanted state and passes its failure on.
 */
#include "domain/user_progress/change_question_favorite_use_case.h"

namespace tavrimo {

QCoro::Task<> ChangeQuestionFavoriteUseCase::run(QuestionId id, bool favorite)
{
    auto write = favorite ? m_favorites.addToFavorites(id) : m_favorites.removeFromFavorites(id);
    co_await std::move(write);
}

} // namespace tavrimo

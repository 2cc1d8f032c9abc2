#pragma once

#include "courses/screens/packs/question_cells.h"
#include "domain/user_progress/change_question_favorite_use_case.h"

#include <memory>

namespace tavrimo {

// The card's star: asks for the opposite of the card's mark and leaves the list to follow the
// watched favourites. A row outside the list does nothing.
void toggleFavorite(const std::shared_ptr<ChangeQuestionFavoriteUseCase> &useCase, const QuestionCells &cells, int row);

} // namespace tavrimo

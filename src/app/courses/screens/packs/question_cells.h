#pragma once

#include "components/rich_text/question_widget_state.h"

#include <memory>
#include <vector>

namespace tavrimo {

// The cards of a question list. Each computation makes a new list, and lists compare by identity:
// a recomputed list is a new state even when it holds the same cards.
using QuestionCells = std::shared_ptr<const std::vector<QuestionWidgetState>>;

// Whether two cards show the same question with the same marks and highlights.
bool sameCard(const QuestionWidgetState &a, const QuestionWidgetState &b);

} // namespace tavrimo

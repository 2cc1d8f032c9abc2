#pragma once

#include "quiz/screen/question_numbers_cell_state.h"

#include <QList>
#include <QVariantList>

namespace tavrimo {

// The cells as the grid view reads them: [{number, isCurrent, isEnabled, style}], style by position.
QVariantList cellsForViews(const QList<QuestionNumbersCellState> &cells);

} // namespace tavrimo

/*
 * Compares cards by five fields only: the question, both marks, and the highlights of question and
 * answers.
 */
#include "courses/screens/packs/question_cells.h"

namespace tavrimo {

bool sameCard(const QuestionWidgetState &a, const QuestionWidgetState &b)
{
    return a.question == b.question && a.isFavorite == b.isFavorite && a.hasMistake == b.hasMistake
        && a.questionHighlight == b.questionHighlight && a.answerHighlights == b.answerHighlights;
}

} // namespace tavrimo

/*
 * Gives each style its enumerator's own spelling, the form in which the cells model offers it to
 * the views; any other value gives a null string.
 */
#include "quiz/screens/quiz/question_numbers_cell_state.h"

namespace tavrimo {

QString toString(QuestionNumberStyle style)
{
    switch (style) {
    case QuestionNumberStyle::empty:
        return QStringLiteral("empty");
    case QuestionNumberStyle::correctAnswered:
        return QStringLiteral("correctAnswered");
    case QuestionNumberStyle::incorrectAnswered:
        return QStringLiteral("incorrectAnswered");
    case QuestionNumberStyle::unknownResult:
        return QStringLiteral("unknownResult");
    }
    return {};
}

} // namespace tavrimo

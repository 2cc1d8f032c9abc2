#pragma once

#include <QString>

namespace tavrimo {

enum class QuestionNumberStyle { empty, correctAnswered, incorrectAnswered, unknownResult };

// One numbered cell of the question strip and grid (the quiz page and the results).
struct QuestionNumbersCellState {
    // The question's position in the quiz, from 1.
    int number = 0;
    bool isCurrent = false;
    // A tap on the cell selects the question.
    bool isEnabled = false;
    QuestionNumberStyle style = QuestionNumberStyle::empty;

    bool operator==(const QuestionNumbersCellState &) const = default;
};

QString toString(QuestionNumberStyle style);

} // namespace tavrimo

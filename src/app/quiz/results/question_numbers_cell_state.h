#pragma once

namespace tavrimo {

enum class QuestionNumberStyle { empty, correctAnswered, incorrectAnswered, unknownResult };

// One numbered cell of the question grid.
struct QuestionNumbersCellState {
    int number = 0;
    bool isCurrent = false;
    bool isEnabled = false;
    QuestionNumberStyle style = QuestionNumberStyle::empty;
    bool operator==(const QuestionNumbersCellState &) const = default;
};

} // namespace tavrimo

#pragma once

#include <variant>

namespace tavrimo {

struct QuizTimerNoTimer {
    bool operator==(const QuizTimerNoTimer &) const = default;
};

// Whole seconds left on the countdown.
struct QuizTimerHasTimer {
    int seconds = 0;
    bool operator==(const QuizTimerHasTimer &) const = default;
};

using QuizTimer = std::variant<QuizTimerNoTimer, QuizTimerHasTimer>;

} // namespace tavrimo

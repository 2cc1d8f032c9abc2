#pragma once

#include "common/reactive/stream.h"
#include "quiz/domain/quiz_state.h"

#include <functional>
#include <variant>

namespace tavrimo {

// The states of one case of the quiz state stream that `keep` lets through.
template <typename Case>
Stream<Case> casesOf(const Stream<QuizState> &states, std::function<bool(const Case &)> keep)
{
    return Stream<Case>([states, keep](typename Stream<Case>::Listener out) {
        return states.subscribe([keep, out](const QuizState &state) {
            if (const auto *value = std::get_if<Case>(&state); value && keep(*value))
                out(*value);
        });
    });
}

} // namespace tavrimo

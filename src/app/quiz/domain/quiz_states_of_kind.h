#pragma once

#include "common/reactive/stream.h"
#include "quiz/domain/quiz_state.h"

#include <functional>
#include <variant>

namespace tavrimo {

// The states of one kind (`QuizStateInProgress`, `QuizStateFinished`, …) of the quiz state stream that `keep`
// lets through.
template <typename Kind>
Stream<Kind> statesOfKind(const Stream<QuizState> &states, std::function<bool(const Kind &)> keep)
{
    return Stream<Kind>([states, keep](typename Stream<Kind>::Listener out) {
        return states.subscribe([keep, out](const QuizState &state) {
            if (const auto *value = std::get_if<Kind>(&state); value && keep(*value))
                out(*value);
        });
    });
}

} // namespace tavrimo

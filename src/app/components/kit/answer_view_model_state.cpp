/*
 * Derives an answer's display state from three flags and gives each state its name as a string.
 */
#include "components/kit/answer_view_model_state.h"

namespace tavrimo {

AnswerViewModelState answerStateOf(bool judged, bool chosen, bool correct)
{
    // Until the answer is judged the other flags are ignored, so correctness does not show early.
    if (!judged)
        return AnswerViewModelState::idle;
    if (chosen)
        return correct ? AnswerViewModelState::success : AnswerViewModelState::failed;
    // Not chosen: the correct answer is pointed out, a wrong one stays idle.
    return correct ? AnswerViewModelState::corrected : AnswerViewModelState::idle;
}

QString answerStateName(AnswerViewModelState state)
{
    switch (state) {
    case AnswerViewModelState::success:
        return QStringLiteral("success");
    case AnswerViewModelState::failed:
        return QStringLiteral("failed");
    case AnswerViewModelState::corrected:
        return QStringLiteral("corrected");
    case AnswerViewModelState::idle:
        break;
    }
    return QStringLiteral("idle");
}

} // namespace tavrimo

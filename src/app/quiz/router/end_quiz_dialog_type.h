#pragma once

#include "domain/entities/quiz_type.h"
#include "quiz/domain/quiz_state.h"

#include <QString>
#include <optional>

namespace tavrimo {

// The argument of the end dialog, in index order.
enum class EndQuizDialogType {
    marathonTimeOver,
    marathonIncorrectAnswer,
    sprintTimeOver,
    nonStopAllQuestionsPassed,
    examTimeOver,
};

// The end dialog a finished quiz shows; none for the pairs that go straight on.
std::optional<EndQuizDialogType> endQuizDialogFor(const QuizType &type, QuizStateFinishedReason reason);

// "EndQuizDialogType." and the value's name.
QString toString(EndQuizDialogType type);

} // namespace tavrimo

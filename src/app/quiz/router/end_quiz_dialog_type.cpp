/*
 * Decides from the quiz type and the reason it finished which end dialog is due, if one is, and
 * names the dialog values as text. The checks run from top to bottom and the first match wins.
 */
#include "quiz/router/end_quiz_dialog_type.h"

namespace tavrimo {

std::optional<EndQuizDialogType> endQuizDialogFor(const QuizType &type, QuizStateFinishedReason reason)
{
    const bool timeIsOver = reason == QuizStateFinishedReason::timeIsOver;
    // A non-stop quiz gets its dialog whatever the reason, so the reason is not looked at here.
    if (std::holds_alternative<QuizTypeNonStop>(type))
        return EndQuizDialogType::nonStopAllQuestionsPassed;
    if (std::holds_alternative<QuizTypeSprint>(type) && timeIsOver)
        return EndQuizDialogType::sprintTimeOver;
    // A marathon that ended for another reason falls through to the end and gets no dialog.
    if (std::holds_alternative<QuizTypeMarathon>(type)) {
        if (timeIsOver)
            return EndQuizDialogType::marathonTimeOver;
        if (reason == QuizStateFinishedReason::wrongAnswer)
            return EndQuizDialogType::marathonIncorrectAnswer;
    }
    // Both exam types share one dialog, and only when time ran out; an exam finished otherwise
    // answers none.
    if ((std::holds_alternative<QuizTypeExam>(type) || std::holds_alternative<QuizTypeExamForPassedQuestionPacks>(type))
        && timeIsOver)
        return EndQuizDialogType::examTimeOver;
    return std::nullopt;
}

QString toString(EndQuizDialogType type)
{
    switch (type) {
    case EndQuizDialogType::marathonTimeOver:
        return QStringLiteral("EndQuizDialogType.marathonTimeOver");
    case EndQuizDialogType::marathonIncorrectAnswer:
        return QStringLiteral("EndQuizDialogType.marathonIncorrectAnswer");
    case EndQuizDialogType::sprintTimeOver:
        return QStringLiteral("EndQuizDialogType.sprintTimeOver");
    case EndQuizDialogType::nonStopAllQuestionsPassed:
        return QStringLiteral("EndQuizDialogType.nonStopAllQuestionsPassed");
    case EndQuizDialogType::examTimeOver:
        return QStringLiteral("EndQuizDialogType.examTimeOver");
    }
    // Reached only by a value outside the enum, which gives a null string.
    return {};
}

} // namespace tavrimo

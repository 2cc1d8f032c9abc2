#pragma once

#include "domain/entities/questions_pack_id.h"
#include "quiz/domain/quiz_dialog_values.h"
#include "quiz/domain/quiz_state.h"

#include <QCoroTask>
#include <chrono>
#include <optional>

namespace tavrimo {

// The quiz engine's only way to navigate. A dismissed sheet or dialog answers none (or false).
class QuizRouter {
public:
    virtual ~QuizRouter() = default;

    // Closes the detailed results when open; returns to an open quiz page and replaces it, or opens one.
    virtual QCoro::Task<> openQuiz() = 0;
    // Completes once the open quiz page shows its questions or starts to close; at once when none is open.
    virtual QCoro::Task<> quizShown() = 0;
    virtual QCoro::Task<> closeQuiz() = 0;
    // Closes whatever is open above the quiz page (a dialog or sheet) and replaces the page with the
    // results, so nothing of the finished quiz stays under them.
    virtual QCoro::Task<> showQuizResults() = 0;
    // Closes whatever is open above the quiz page first; completes when the end dialog closes, at
    // once when the type and reason have no end dialog.
    virtual QCoro::Task<> showEndQuizDialog(QuizType type, QuizStateFinishedReason reason) = 0;

    virtual QCoro::Task<std::optional<std::chrono::milliseconds>> choiceSprintTime() = 0;
    virtual QCoro::Task<std::optional<int>> choiceMistakesCount() = 0;
    virtual QCoro::Task<std::optional<int>> choiceFavoritesCount() = 0;
    virtual QCoro::Task<std::optional<int>> choiceShortExamCount(QuestionsPackId packId) = 0;
    virtual QCoro::Task<std::optional<ExamForPassedQuestionPacksParams>> selectExamForPassedQuestionPacksParams() = 0;

    virtual QCoro::Task<> showEmptyMistakesDialog() = 0;
    virtual QCoro::Task<> showInsufficientQuestionsDialog() = 0;
    virtual QCoro::Task<> showEmptyCompletedPacksDialog() = 0;
    // Tells that answers are not being saved, and why; completes when it closes.
    virtual QCoro::Task<> showProgressNotSavedDialog(ProgressNotSavedCause cause) = 0;
    // Tells that the quiz left unfinished could not be restored; completes when it closes.
    virtual QCoro::Task<> showQuizNotRestoredDialog() = 0;

    virtual QCoro::Task<bool> confirmQuizExit() = 0;
    virtual QCoro::Task<bool> confirmQuizFinish(int answeredCount, int questionsCount) = 0;

    // Closes whatever is open above the quiz page and replaces it with the streak's day-finished page.
    virtual QCoro::Task<> showStreakQuizResult() = 0;
    virtual QCoro::Task<bool> askForStreakCorrectionWork() = 0;
};

} // namespace tavrimo

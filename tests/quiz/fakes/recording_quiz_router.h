#pragma once

#include "common/reactive/event_subject.h"
#include "quiz/domain/quiz_router.h"

#include <QStringList>

namespace quiz_testing {

using namespace tavrimo;

// Writes down every navigation as a line ("openQuiz", "showEndQuizDialog QuizStateFinishedReason.userEnd")
// and answers the sheets and dialogs as set up. A confirmation can be held open until the test
// answers it, so that the quiz can end while it is shown.
class RecordingQuizRouter final : public QuizRouter {
public:
    QStringList calls;
    // The cause each "answers not saved" message was shown with.
    QList<ProgressNotSavedCause> progressNotSavedCauses;

    std::optional<std::chrono::milliseconds> sprintTime;
    std::optional<int> mistakesCount;
    std::optional<int> favoritesCount;
    std::optional<int> shortExamCount;
    std::optional<ExamForPassedQuestionPacksParams> examParams;
    bool confirmExit = true;
    bool confirmFinish = true;
    bool agreeToCorrectionWork = false;
    bool holdConfirmations = false;
    bool quizPageFails = false; // opening the quiz page throws
    bool quizShownLater = false; // the quiz page shows its questions once the test says so

    void showQuiz() { m_quizShown.add(true); }

    // Answers the confirmation that is held open.
    void answerHeldConfirmation(bool answer) { m_heldAnswers.add(answer); }
    // What closing the dialogs above the quiz page does to a held confirmation: it is dismissed.
    void dismissHeldConfirmation() { m_heldAnswers.add(false); }

    QCoro::Task<> openQuiz() override;
    QCoro::Task<> quizShown() override;
    QCoro::Task<> closeQuiz() override;
    QCoro::Task<> showQuizResults() override;
    QCoro::Task<> showEndQuizDialog(QuizType type, QuizStateFinishedReason reason) override;
    QCoro::Task<std::optional<std::chrono::milliseconds>> choiceSprintTime() override;
    QCoro::Task<std::optional<int>> choiceMistakesCount() override;
    QCoro::Task<std::optional<int>> choiceFavoritesCount() override;
    QCoro::Task<std::optional<int>> choiceShortExamCount(QuestionsPackId packId) override;
    QCoro::Task<std::optional<ExamForPassedQuestionPacksParams>> selectExamForPassedQuestionPacksParams() override;
    QCoro::Task<> showEmptyMistakesDialog() override;
    QCoro::Task<> showInsufficientQuestionsDialog() override;
    QCoro::Task<> showEmptyCompletedPacksDialog() override;
    QCoro::Task<> showProgressNotSavedDialog(ProgressNotSavedCause cause) override;
    QCoro::Task<> showQuizNotRestoredDialog() override;
    QCoro::Task<bool> confirmQuizExit() override;
    QCoro::Task<bool> confirmQuizFinish(int answeredCount, int questionsCount) override;
    QCoro::Task<> showStreakQuizResult() override;
    QCoro::Task<bool> askForStreakCorrectionWork() override;

private:
    QCoro::Task<bool> confirmation(bool answer);

    EventSubject<bool> m_heldAnswers;
    EventSubject<bool> m_quizShown;
};

} // namespace quiz_testing

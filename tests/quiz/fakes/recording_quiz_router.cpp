/*
 * Plays the pages and the user for the quiz engine. Calls to show, close or ask something are
 * logged as text in one list, so a test can check their order, and questions are answered with
 * values set beforehand. A test can also hold back the showing of the quiz page and the two
 * confirmations; these coroutines then stay suspended until a value arrives on their subject.
 */
#include "recording_quiz_router.h"

#include "common/reactive/first_value.h"

#include <stdexcept>

namespace quiz_testing {

QCoro::Task<> RecordingQuizRouter::openQuiz()
{
    // Logged before the possible failure, so an attempt that throws still shows in the list.
    calls.append(QStringLiteral("openQuiz"));
    if (quizPageFails)
        throw std::runtime_error("the quiz page cannot be shown");
    co_return;
}

QCoro::Task<> RecordingQuizRouter::quizShown()
{
    // Returns at once unless the test wants the page to appear later; then the caller is suspended
    // until m_quizShown emits. This call is not logged.
    if (!quizShownLater)
        co_return;
    auto showing = firstValue(m_quizShown.stream());
    co_await std::move(showing);
}

QCoro::Task<> RecordingQuizRouter::closeQuiz()
{
    calls.append(QStringLiteral("closeQuiz"));
    // Only held confirmations can still be waiting when the page closes; without holding they are
    // answered at once.
    if (holdConfirmations)
        dismissHeldConfirmation();
    co_return;
}

QCoro::Task<> RecordingQuizRouter::showQuizResults()
{
    calls.append(QStringLiteral("showQuizResults"));
    if (holdConfirmations)
        dismissHeldConfirmation();
    co_return;
}

QCoro::Task<> RecordingQuizRouter::showEndQuizDialog(QuizType, QuizStateFinishedReason reason)
{
    // The reason becomes part of the entry, after a space, so tests compare the whole string. The
    // quiz type is not logged.
    calls.append(QStringLiteral("showEndQuizDialog ") + toString(reason));
    if (holdConfirmations)
        dismissHeldConfirmation();
    co_return;
}

QCoro::Task<std::optional<std::chrono::milliseconds>> RecordingQuizRouter::choiceSprintTime()
{
    calls.append(QStringLiteral("choiceSprintTime"));
    // Read when the call runs, so the test has to set it beforehand. An empty optional is passed
    // on as it is, which lets a test play a choice that yields no value.
    std::optional<std::chrono::milliseconds> answer = sprintTime;
    co_return answer;
}

QCoro::Task<std::optional<int>> RecordingQuizRouter::choiceMistakesCount()
{
    calls.append(QStringLiteral("choiceMistakesCount"));
    std::optional<int> answer = mistakesCount;
    co_return answer;
}

QCoro::Task<std::optional<int>> RecordingQuizRouter::choiceFavoritesCount()
{
    calls.append(QStringLiteral("choiceFavoritesCount"));
    std::optional<int> answer = favoritesCount;
    co_return answer;
}

QCoro::Task<std::optional<int>> RecordingQuizRouter::choiceShortExamCount(QuestionsPackId packId)
{
    // Only the number of the pack is logged: pack 7 gives "choiceShortExamCount 7", without its
    // course.
    calls.append(QStringLiteral("choiceShortExamCount %1").arg(packId.id));
    std::optional<int> answer = shortExamCount;
    co_return answer;
}

QCoro::Task<std::optional<ExamForPassedQuestionPacksParams>>
RecordingQuizRouter::selectExamForPassedQuestionPacksParams()
{
    calls.append(QStringLiteral("selectExamForPassedQuestionPacksParams"));
    std::optional<ExamForPassedQuestionPacksParams> answer = examParams;
    co_return answer;
}

QCoro::Task<> RecordingQuizRouter::showEmptyMistakesDialog()
{
    calls.append(QStringLiteral("showEmptyMistakesDialog"));
    co_return;
}

QCoro::Task<> RecordingQuizRouter::showProgressNotSavedDialog(ProgressNotSavedCause cause)
{
    calls.append(QStringLiteral("showProgressNotSavedDialog"));
    // The cause is kept apart from the text log; the two are appended together, so the nth cause
    // belongs to the nth entry of this dialog.
    progressNotSavedCauses.append(cause);
    co_return;
}

QCoro::Task<> RecordingQuizRouter::showQuizNotRestoredDialog()
{
    calls.append(QStringLiteral("showQuizNotRestoredDialog"));
    co_return;
}

QCoro::Task<> RecordingQuizRouter::showInsufficientQuestionsDialog()
{
    calls.append(QStringLiteral("showInsufficientQuestionsDialog"));
    co_return;
}

QCoro::Task<> RecordingQuizRouter::showEmptyCompletedPacksDialog()
{
    calls.append(QStringLiteral("showEmptyCompletedPacksDialog"));
    co_return;
}

QCoro::Task<bool> RecordingQuizRouter::confirmQuizExit()
{
    calls.append(QStringLiteral("confirmQuizExit"));
    // The prepared answer is read now, but counts only when confirmations are not held.
    auto answering = confirmation(confirmExit);
    const bool answer = co_await std::move(answering);
    co_return answer;
}

QCoro::Task<bool> RecordingQuizRouter::confirmQuizFinish(int answeredCount, int questionsCount)
{
    // The numbers appear as answered, then total: 12 of 25 gives "confirmQuizFinish 12 25".
    calls.append(QStringLiteral("confirmQuizFinish %1 %2").arg(answeredCount).arg(questionsCount));
    auto answering = confirmation(confirmFinish);
    const bool answer = co_await std::move(answering);
    co_return answer;
}

QCoro::Task<> RecordingQuizRouter::showStreakQuizResult()
{
    calls.append(QStringLiteral("showStreakQuizResult"));
    co_return;
}

QCoro::Task<bool> RecordingQuizRouter::askForStreakCorrectionWork()
{
    calls.append(QStringLiteral("askForStreakCorrectionWork"));
    // Does not go through confirmation(), so holdConfirmations has no effect on this question.
    const bool answer = agreeToCorrectionWork;
    co_return answer;
}

// Shared by the exit and finish questions. When confirmations are held, the prepared answer is
// ignored and the first value from m_heldAnswers decides, so a test can act while the question is
// still open.
QCoro::Task<bool> RecordingQuizRouter::confirmation(bool answer)
{
    if (!holdConfirmations)
        co_return answer;
    auto waiting = firstValue(m_heldAnswers.stream());
    const bool held = co_await std::move(waiting);
    co_return held;
}

} // namespace quiz_testing

/*
 * Switches the running quiz to a given question by saving a changed copy of its state, and ignores
 * requests that would change nothing.
 */
#include "quiz/domain/select_current_question_interactor.h"

#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

SelectCurrentQuestionInteractor::SelectCurrentQuestionInteractor(QuizStateRepository &quizState)
    : m_quizState(quizState)
{
}

void SelectCurrentQuestionInteractor::call(const QuestionId &questionId)
{
    const QuizState current = m_quizState.currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&current);
    // A repeated selection returns here, so it causes no new publication and no disk write.
    if (!running || running->currentQuestionId == questionId || running->indexOf(questionId) < 0)
        return;
    m_quizState.saveState(running->withCurrentQuestion(questionId));
}

} // namespace tavrimo

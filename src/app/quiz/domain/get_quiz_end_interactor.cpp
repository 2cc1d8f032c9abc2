/*
 * Narrows the quiz state stream to its finished states; the predicate accepts each of them, so the
 * kind of state is the only filter.
 */
#include "quiz/domain/get_quiz_end_interactor.h"

#include "quiz/domain/quiz_state_repository.h"
#include "quiz/domain/quiz_states_of_kind.h"

namespace tavrimo {

GetQuizEndInteractor::GetQuizEndInteractor(QuizStateRepository &quizState) : m_quizState(quizState) {}

Stream<QuizStateFinished> GetQuizEndInteractor::call() const
{
    return statesOfKind<QuizStateFinished>(m_quizState.state(), [](const QuizStateFinished &) { return true; });
}

} // namespace tavrimo

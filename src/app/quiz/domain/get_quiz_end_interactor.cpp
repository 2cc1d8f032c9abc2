#include "quiz/domain/get_quiz_end_interactor.h"

#include "quiz/domain/quiz_state_cases.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

GetQuizEndInteractor::GetQuizEndInteractor(QuizStateRepository &quizState) : m_quizState(quizState) {}

Stream<QuizStateFinished> GetQuizEndInteractor::call() const
{
    return casesOf<QuizStateFinished>(m_quizState.state(), [](const QuizStateFinished &) { return true; });
}

} // namespace tavrimo

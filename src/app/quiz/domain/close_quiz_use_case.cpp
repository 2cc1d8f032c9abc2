#include "quiz/domain/close_quiz_use_case.h"

#include "quiz/domain/quiz_router.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

CloseQuizUseCase::CloseQuizUseCase(std::shared_ptr<QuizRouter> router, QuizStateRepository &quizState)
    : m_router(std::move(router)),
      m_quizState(quizState)
{
}

QCoro::Task<> CloseQuizUseCase::call()
{
    const auto self = shared_from_this();
    auto confirming = m_router->confirmQuizExit();
    const bool confirmed = co_await std::move(confirming);
    // A quiz that ended while the user was asked has its results on screen now; they stay. Any
    // other state, a quiz still starting among them, is closed, or its page could never be left.
    if (!confirmed || std::holds_alternative<QuizStateFinished>(m_quizState.currentState()))
        co_return;
    m_quizState.saveState(QuizStateIdle{});
    auto closing = m_router->closeQuiz();
    co_await std::move(closing);
}

} // namespace tavrimo

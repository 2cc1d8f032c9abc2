/*
 * Finishes an exam at the user's request, asking first if questions are unanswered. The quiz state
 * is read once for the counts in that question and again afterwards, and the later one is what
 * gets scored.
 */
#include "quiz/domain/finish_exam_use_case.h"

#include "quiz/domain/finish_quiz_interactor.h"
#include "quiz/domain/quiz_router.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

FinishExamUseCase::FinishExamUseCase(QuizStateRepository &quizState, std::shared_ptr<FinishQuizInteractor> finish,
                                     std::shared_ptr<QuizRouter> router)
    : m_quizState(quizState),
      m_finish(std::move(finish)),
      m_router(std::move(router))
{
}

QCoro::Task<> FinishExamUseCase::call()
{
    // Keeps this object alive while the dialog and the finish are awaited.
    const auto self = shared_from_this();
    const QuizState before = m_quizState.currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&before);
    if (!running)
        co_return;
    const qsizetype answered = running->answeredCount();
    const qsizetype total = running->examQuestions.size();
    // With 37 of 40 answered the user is asked with those two numbers; with 40 of 40 the finish
    // starts at once.
    if (answered < total) {
        auto confirming = m_router->confirmQuizFinish(int(answered), int(total));
        const bool confirmed = co_await std::move(confirming);
        if (!confirmed)
            co_return;
    }
    // Read again: the countdown went on while the user thought, and may have ended the exam.
    const QuizState current = m_quizState.currentState();
    const auto *stillRunning = std::get_if<QuizStateInProgress>(&current);
    if (!stillRunning)
        co_return;
    const QuizStateInProgress state = *stillRunning;
    auto finishing = m_finish->call(state.examQuestions, state, QuizStateFinishedReason::userEnd);
    co_await std::move(finishing);
}

} // namespace tavrimo

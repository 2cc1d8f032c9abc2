/*
 * Hands a countdown in whole seconds to the quiz state repository and, when it runs out, finishes
 * the quiz then in progress. The state is read when the time ends, not when the timer starts, so
 * the finish works on the latest progress.
 */
#include "quiz/domain/start_timer_interactor.h"

#include "common/async/run_detached.h"
#include "quiz/domain/finish_quiz_interactor.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

StartTimerInteractor::StartTimerInteractor(QuizStateRepository &quizState, std::shared_ptr<FinishQuizInteractor> finish)
    : m_quizState(quizState),
      m_finish(std::move(finish))
{
}

// The cast drops the fraction of a second: 1500 ms counts as 1 s, and 999 ms as 0 s.
void StartTimerInteractor::call(std::chrono::milliseconds duration)
{
    // The callback owns the finish: the countdown may outlive whoever started it.
    m_quizState.startTimer(
        std::chrono::duration_cast<std::chrono::seconds>(duration), [finish = m_finish, quizState = &m_quizState] {
            const QuizState current = quizState->currentState();
            const auto *running = std::get_if<QuizStateInProgress>(&current);
            // A quiz that has already left the in-progress state is not finished a second time.
            if (!running)
                return;
            runDetached(finish->call(running->examQuestions, *running, QuizStateFinishedReason::timeIsOver),
                        QStringLiteral("finishing the quiz whose time is over"));
        });
}

} // namespace tavrimo

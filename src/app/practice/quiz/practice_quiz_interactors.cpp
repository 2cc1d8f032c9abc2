/*
 * Takes a quiz from opening to completion: starting it, stepping between questions, asking before
 * an early finish, and reopening a saved one. Steps go through updateInProgressState, whose
 * callback returns the next state or nullopt for no change. The router is called only for screens
 * and the finish question.
 */
#include "practice/quiz/practice_quiz_interactors.h"

#include "common/async/abandoned_wait.h"
#include "common/logging/log_categories.h"
#include "practice/quiz/practice_quiz_state_repository.h"
#include "practice/quiz/practice_router.h"

namespace tavrimo {

void DispatchPracticeQuizActionInteractor::run(const PracticeQuizAction &action)
{
    m_state.updateInProgressState([&](const PracticeQuizContentPtr &content,
                                      const PracticeQuizSessionPtr &session) -> std::optional<PracticeQuizState> {
        const auto questionsCount = content->questions.size();
        if (const auto *select = std::get_if<SelectQuestionAction>(&action)) {
            // Any other valid index may be selected, whether or not the current question is
            // submitted. With 5 questions, 0 to 4 are valid.
            if (select->index < 0 || select->index >= questionsCount || select->index == session->currentIndex())
                return std::nullopt;
            return PracticeQuizInProgressState{
                content, std::make_shared<const PracticeQuizSessionState>(session->withCurrentIndex(select->index))};
        }
        const PracticeQuizQuestionPtr current = session->currentQuestion(*content);
        if (!current || !session->isSubmitted(current->id))
            return std::nullopt;
        // Earlier questions may still be unanswered here; asking about them is left to
        // FinishPracticeQuizUseCase.
        if (session->isLastQuestion(*content))
            return PracticeQuizCompletedState{content, session};
        return PracticeQuizInProgressState{
            content,
            std::make_shared<const PracticeQuizSessionState>(session->withCurrentIndex(session->currentIndex() + 1))};
    });
}

QCoro::Task<> FinishPracticeQuizUseCase::call()
{
    // The pointer below looks into this copy, so it has to be a named local.
    const PracticeQuizState latest = m_state.getCurrentState();
    const auto *running = std::get_if<PracticeQuizInProgressState>(&latest);
    if (!running)
        co_return;
    const PracticeQuizQuestionPtr current = running->session->currentQuestion(*running->content);
    if (!current || !running->session->isSubmitted(current->id))
        co_return;
    const int answered = running->session->submittedCount(*running->content);
    const int total = int(running->content->questions.size());
    // With 7 of 10 submitted the user is asked; with 10 of 10 the step follows at once. A refusal
    // leaves the quiz running.
    if (answered < total) {
        auto asking = m_router.confirmQuizFinish(answered, total);
        if (!co_await std::move(asking))
            co_return;
    }
    // The state may have changed during the wait, so the step is checked again inside the
    // dispatch. It completes the quiz only when the current question is the last; otherwise it
    // moves one question on.
    DispatchPracticeQuizActionInteractor(m_state).run(NextQuestionAction{});
}

QCoro::Task<bool> OpenPracticeQuizUseCase::call(PracticeQuizType type)
{
    if (*m_running)
        co_return false;
    // Only locals after the wait: the use case may be gone by then, the router must not be.
    const std::shared_ptr<bool> running = m_running;
    PracticeRouter &router = m_router;
    *running = true;
    bool started = false;
    // The exception is caught just to reset the flag, since a failed start would otherwise block
    // every later request.
    try {
        auto starting = m_start(std::move(type));
        started = co_await std::move(starting);
    } catch (...) {
        *running = false;
        throw;
    }
    *running = false;
    if (started)
        router.openPracticeQuiz();
    else
        router.openPracticeQuizWithoutQuestions();
    co_return started;
}

QCoro::Task<bool> RestoreUnfinishedPracticeQuizInteractor::run()
{
    bool restored = false;
    try {
        auto restoring = m_state.restoreCurrentState();
        restored = co_await std::move(restoring);
    } catch (const AbandonedWait &) {
        // An abandoned wait says nothing about the saved quiz, so it is passed on before the
        // handler that clears the state.
        throw;
    } catch (const std::exception &error) {
        qCWarning(lcPractice).noquote() << "the saved practice quiz cannot be restored:" << error.what();
        m_state.clearCurrentState();
        co_return false;
    }
    // A restored state opens the quiz screen only while it is in progress.
    if (!restored || !std::holds_alternative<PracticeQuizInProgressState>(m_state.getCurrentState()))
        co_return false;
    m_router.openPracticeQuiz();
    co_return true;
}

Stream<PracticeQuizState> watchPracticeQuizState(const PracticeQuizStateRepository &state)
{
    return state.currentState();
}

Stream<PracticeQuizCompletedState> practiceQuizEnd(const PracticeQuizStateRepository &state)
{
    // The source stream is captured by value and subscribed to once per listener. Running states
    // are filtered out, so a listener hears nothing until the quiz is completed.
    return Stream<PracticeQuizCompletedState>(
        [source = state.currentState()](Stream<PracticeQuizCompletedState>::Listener listener) {
            return source.subscribe([listener](const PracticeQuizState &value) {
                if (const auto *completed = std::get_if<PracticeQuizCompletedState>(&value))
                    listener(*completed);
            });
        });
}

} // namespace tavrimo

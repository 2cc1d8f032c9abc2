/*
 * Connects the quiz screen to the stored quiz: init subscribes to it, and follow turns each quiz
 * state into a view state or opens the results. User input goes the other way, to the quiz
 * operations, and the handlers emit no view state themselves. Submitting, finishing and leaving
 * share one busy flag, so a second press during any of them is dropped.
 */
#include "practice/screens/quiz/practice_quiz_cubit.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "practice/quiz/practice_quiz_state_repository.h"
#include "practice/quiz/practice_router.h"

#include <QPointer>
#include <stdexcept>

namespace tavrimo {

namespace {

// Clears the flag when the operation ends, however it ends.
// Shared with the running operation, which may outlive the holder.
class BusyScope {
public:
    // Sets the flag without testing it, so callers check it first; a nested scope would clear it
    // too early.
    explicit BusyScope(std::shared_ptr<bool> busy) : m_busy(std::move(busy)) { *m_busy = true; }
    ~BusyScope() { *m_busy = false; }
    // A copy would clear the flag on destruction while the original operation is still running.
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    std::shared_ptr<bool> m_busy;
};

} // namespace

PracticeQuizCubit::PracticeQuizCubit(Services services, QObject *parent)
    : StateHolder(PracticeQuizViewState{}, parent),
      m_services(std::move(services))
{
}

void PracticeQuizCubit::init()
{
    // Dropping the old subscription first means a repeated init still leaves just one.
    m_subscription.cancel();
    m_subscription =
        watchPracticeQuizState(m_services.state).subscribe([this](const PracticeQuizState &quiz) { follow(quiz); });
}

void PracticeQuizCubit::follow(const PracticeQuizState &quiz)
{
    if (const auto *running = std::get_if<PracticeQuizInProgressState>(&quiz)) {
        try {
            emitState(mapPracticeQuizViewState(*running));
        } catch (const std::runtime_error &error) {
            // A quiz restored over changed content: the screen keeps what it showed.
            qCWarning(lcPractice) << error.what();
        }
    } else if (std::holds_alternative<PracticeQuizCompletedState>(quiz)) {
        // No view state is emitted here, so the last question stays on screen while the results
        // open.
        runDetached(m_services.router.openQuizResults(), QStringLiteral("practice quiz results"));
    } else {
        emitState(PracticeQuizViewState{});
    }
}

void PracticeQuizCubit::onSelectQuestion(int index)
{
    m_services.dispatchQuizAction.run(SelectQuestionAction{index});
}

void PracticeQuizCubit::onQuestionAction(const PracticeQuestionAction &action)
{
    m_services.dispatchQuestionAction.run(action);
}

QCoro::Task<> PracticeQuizCubit::onSubmit()
{
    if (*m_busy)
        co_return;
    // Lives in the coroutine frame, so the flag stays set across the await and is cleared even if
    // the awaited task throws.
    BusyScope busy(m_busy);
    auto asking = m_services.ask.run();
    co_await std::move(asking);
}

QCoro::Task<> PracticeQuizCubit::onNextQuestion()
{
    // Refers to the status of the current view state, which a later emit may replace, so it is
    // read only before the await.
    const PracticeQuizStatus &status = *state().status;
    if (!status.currentIndex || status.questionsCount == 0 || *m_busy)
        co_return;
    // With 5 questions, index 4 gives 4 + 1 == 5 and finishes the quiz; index 3 moves on to the
    // next question.
    if (*status.currentIndex + 1 == status.questionsCount) {
        BusyScope busy(m_busy);
        auto finishing = m_services.finish.call();
        co_await std::move(finishing);
        co_return;
    }
    m_services.dispatchQuizAction.run(NextQuestionAction{});
}

QCoro::Task<> PracticeQuizCubit::onClosePage()
{
    if (*m_busy)
        co_return;
    BusyScope busy(m_busy);
    const QPointer<PracticeQuizCubit> self(this);
    auto asking = m_services.router.confirmQuizExit();
    const bool confirmed = co_await std::move(asking);
    // The cubit may be destroyed or closed while the user decides, so self is tested before
    // isClosed or any member is touched.
    if (!confirmed || !self || isClosed())
        co_return;
    m_services.state.setState(PracticeQuizIdleState{});
    m_services.router.closePage();
}

void PracticeQuizCubit::close()
{
    // Cancelled before the base class closes, so follow is not called on a closed holder.
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_practice_quiz_cubit.cpp"

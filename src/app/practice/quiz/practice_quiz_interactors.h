#pragma once

#include "common/reactive/stream.h"
#include "practice/model/practice_quiz_state.h"
#include "practice/model/practice_quiz_type.h"

#include <QCoroTask>
#include <functional>

namespace tavrimo {

class PracticeQuizStateRepository;
class PracticeRouter;

// Moving through the quiz.
struct SelectQuestionAction {
    int index = 0;
    bool operator==(const SelectQuestionAction &) const = default;
};

// To the next question once the current one is submitted; on the last one this completes the quiz.
struct NextQuestionAction {
    bool operator==(const NextQuestionAction &) const = default;
};

using PracticeQuizAction = std::variant<SelectQuestionAction, NextQuestionAction>;

class DispatchPracticeQuizActionInteractor {
public:
    explicit DispatchPracticeQuizActionInteractor(PracticeQuizStateRepository &state) : m_state(state) {}

    void run(const PracticeQuizAction &action);

private:
    PracticeQuizStateRepository &m_state;
};

// "Завершить" on the last question: asks first when questions are left unanswered.
class FinishPracticeQuizUseCase {
public:
    FinishPracticeQuizUseCase(PracticeQuizStateRepository &state, PracticeRouter &router)
        : m_state(state),
          m_router(router)
    {
    }

    QCoro::Task<> call();

private:
    PracticeQuizStateRepository &m_state;
    PracticeRouter &m_router;
};

// Starts a quiz and opens the quiz screen; when no quiz started (no questions to ask), the screen says so,
// so a tap never does nothing. A second request while one runs is ignored, so a double tap never starts
// two quizzes or opens two screens.
class OpenPracticeQuizUseCase {
public:
    using Start = std::function<QCoro::Task<bool>(PracticeQuizType)>;

    OpenPracticeQuizUseCase(Start start, PracticeRouter &router) : m_start(std::move(start)), m_router(router) {}

    // True when a quiz was started.
    QCoro::Task<bool> call(PracticeQuizType type);

private:
    Start m_start;
    PracticeRouter &m_router;
    std::shared_ptr<bool> m_running = std::make_shared<bool>(false);
};

// At start-up: reopens the practice quiz that was running when the process ended.
class RestoreUnfinishedPracticeQuizInteractor {
public:
    RestoreUnfinishedPracticeQuizInteractor(PracticeQuizStateRepository &state, PracticeRouter &router)
        : m_state(state),
          m_router(router)
    {
    }

    // True when a quiz was restored and opened; a saved quiz that cannot be read is removed.
    QCoro::Task<bool> run();

private:
    PracticeQuizStateRepository &m_state;
    PracticeRouter &m_router;
};

// The latest state first, then every change.
Stream<PracticeQuizState> watchPracticeQuizState(const PracticeQuizStateRepository &state);
// The completed states only; the results screens take the first.
Stream<PracticeQuizCompletedState> practiceQuizEnd(const PracticeQuizStateRepository &state);

} // namespace tavrimo

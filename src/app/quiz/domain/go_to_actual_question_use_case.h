#pragma once

#include <memory>

namespace tavrimo {

class QuizStateRepository;
class SelectCurrentQuestionInteractor;
class StartTimerInteractor;

// Moves to the question after the last answered one; a marathon's 30 seconds start again.
class GoToActualQuestionUseCase {
public:
    GoToActualQuestionUseCase(QuizStateRepository &quizState, std::shared_ptr<SelectCurrentQuestionInteractor> select,
                              std::shared_ptr<StartTimerInteractor> startTimer);

    void call();

private:
    QuizStateRepository &m_quizState;
    std::shared_ptr<SelectCurrentQuestionInteractor> m_select;
    std::shared_ptr<StartTimerInteractor> m_startTimer;
};

} // namespace tavrimo

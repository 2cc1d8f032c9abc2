#pragma once

#include <chrono>
#include <memory>

namespace tavrimo {

class FinishQuizInteractor;
class QuizStateRepository;

// Starts the countdown of the running quiz; its end finishes the quiz as "time is over".
class StartTimerInteractor {
public:
    StartTimerInteractor(QuizStateRepository &quizState, std::shared_ptr<FinishQuizInteractor> finish);

    // Returns at once.
    void call(std::chrono::milliseconds duration);

private:
    QuizStateRepository &m_quizState;
    std::shared_ptr<FinishQuizInteractor> m_finish;
};

} // namespace tavrimo

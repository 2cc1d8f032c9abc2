#pragma once

#include <QCoroTask>
#include <memory>

namespace tavrimo {

class QuizRouter;
class QuizStateRepository;

// Leaves the running quiz without results once the user confirms.
class CloseQuizUseCase : public std::enable_shared_from_this<CloseQuizUseCase> {
public:
    CloseQuizUseCase(std::shared_ptr<QuizRouter> router, QuizStateRepository &quizState);

    QCoro::Task<> call();

private:
    std::shared_ptr<QuizRouter> m_router;
    QuizStateRepository &m_quizState;
};

} // namespace tavrimo

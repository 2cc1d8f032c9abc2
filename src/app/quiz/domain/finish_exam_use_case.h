#pragma once

#include <QCoroTask>
#include <memory>

namespace tavrimo {

class FinishQuizInteractor;
class QuizRouter;
class QuizStateRepository;

// The full mock exam's finish button: confirms when questions are left, then finishes.
class FinishExamUseCase : public std::enable_shared_from_this<FinishExamUseCase> {
public:
    FinishExamUseCase(QuizStateRepository &quizState, std::shared_ptr<FinishQuizInteractor> finish,
                      std::shared_ptr<QuizRouter> router);

    QCoro::Task<> call();

private:
    QuizStateRepository &m_quizState;
    std::shared_ptr<FinishQuizInteractor> m_finish;
    std::shared_ptr<QuizRouter> m_router;
};

} // namespace tavrimo

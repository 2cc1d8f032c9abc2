/*
 * Declares the coroutine that takes one answer into the running quiz, has its statistics written
 * and hands over to the finish.
 */
#pragma once

#include "quiz/domain/quiz_engine_services.h"
#include "quiz/domain/quiz_state.h"

#include <QCoroTask>
#include <memory>

namespace tavrimo {

class CaptureQuestionStatisticInteractor;
class FinishQuizInteractor;
class QuizRouter;

// Records an answer and ends the quiz when the type's finish rule says so.
class AnswerQuestionUseCase : public std::enable_shared_from_this<AnswerQuestionUseCase> {
public:
    AnswerQuestionUseCase(QuizEngineServices services, std::shared_ptr<CaptureQuestionStatisticInteractor> capture,
                          std::shared_ptr<FinishQuizInteractor> finish, std::shared_ptr<QuizRouter> router);

    // Does nothing without a running quiz, after a finish is claimed, or for a question outside
    // the quiz. The object must be owned by a shared_ptr.
    QCoro::Task<> call(QuestionId questionId, int answerId);

private:
    QuizEngineServices m_services;
    std::shared_ptr<CaptureQuestionStatisticInteractor> m_capture;
    std::shared_ptr<FinishQuizInteractor> m_finish;
    std::shared_ptr<QuizRouter> m_router;
};

} // namespace tavrimo

#pragma once

#include "quiz/domain/quiz_engine_services.h"
#include "quiz/domain/quiz_state.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace tavrimo {

class CaptureQuestionStatisticInteractor;
class QuizRouter;
class StartQuizUseCase;
class SubmitFinishedExamAttemptInteractor;

// Scores a quiz, writes what it leaves in the user's progress, hands an exam to the statistics,
// shows the end dialog and leaves the quiz page. A quiz is finished once, whichever way its end came.
class FinishQuizInteractor : public std::enable_shared_from_this<FinishQuizInteractor> {
public:
    using StartQuizFactory = std::function<std::shared_ptr<StartQuizUseCase>()>;

    FinishQuizInteractor(QuizEngineServices services,
                         std::shared_ptr<SubmitFinishedExamAttemptInteractor> submitAttempt,
                         std::shared_ptr<CaptureQuestionStatisticInteractor> capture, StartQuizFactory startQuiz,
                         std::shared_ptr<QuizRouter> router);

    QCoro::Task<> call(QList<ExamQuestion> questions, QuizStateInProgress state, QuizStateFinishedReason reason);
    // The end that an answer brought: the countdown stops, the answer stays on screen for a moment and
    // the finish then runs on its own.
    QCoro::Task<> callAfterAnswerShown(QuizStateInProgress state, QuizStateFinishedReason reason);

private:
    QCoro::Task<> writeProgress(CourseId courseId, const QuizStateInProgress &state, const QList<ExamQuestion> &counted,
                                int correctCount, int percent);
    QCoro::Task<> leaveQuizPage(QuizType type, QSet<QuestionId> wrongIds);

    QuizEngineServices m_services;
    std::shared_ptr<SubmitFinishedExamAttemptInteractor> m_submitAttempt;
    std::shared_ptr<CaptureQuestionStatisticInteractor> m_capture;
    StartQuizFactory m_startQuizFactory;
    std::shared_ptr<StartQuizUseCase> m_startQuiz;
    std::shared_ptr<QuizRouter> m_router;
};

} // namespace tavrimo

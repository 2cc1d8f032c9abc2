#include "quiz/domain/answer_question_use_case.h"

#include "common/list_ops.h"
#include "quiz/domain/capture_question_statistic_interactor.h"
#include "quiz/domain/finish_quiz_interactor.h"
#include "quiz/domain/progress_write.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

AnswerQuestionUseCase::AnswerQuestionUseCase(QuizEngineServices services,
                                             std::shared_ptr<CaptureQuestionStatisticInteractor> capture,
                                             std::shared_ptr<FinishQuizInteractor> finish)
    : m_services(services),
      m_capture(std::move(capture)),
      m_finish(std::move(finish))
{
}

QCoro::Task<> AnswerQuestionUseCase::call(QuestionId questionId, int answerId)
{
    const auto self = shared_from_this();
    QuizStateRepository &quizState = m_services.quizState;
    const QuizState current = quizState.currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&current);
    // Once the finish has begun (the time ran out), the quiz is being scored: a late answer counts nowhere.
    if (!running || quizState.isFinishing())
        co_return;
    const QuizStateInProgress state = *running;
    const qsizetype index = state.indexOf(questionId);
    if (index < 0)
        co_return;

    const QList<ExamQuestion> questions = list_ops::withUpdatedItem(
        state.examQuestions, index, [answerId](const ExamQuestion &q) { return q.copyWith(answerId); });
    quizState.saveState(state.withExamQuestions(questions));
    const ExamQuestion answered = questions.at(index);

    if (!is<QuizTypeVelmoraExam>(state.quizType)) {
        auto capturing = m_capture->call({answered}, state.quizType, state.courseId);
        auto guarded = awaitProgressWrite(std::move(capturing), m_services.crashReporter, "capture of an answer");
        co_await std::move(guarded);
    }

    const std::optional<QuizStateFinishedReason> reason = finishReasonOf(state.quizType, questions);
    if (!reason && finishTypeOf(state.quizType) == QuizFinishType::finishOnIncorrect)
        quizState.cancelTimer(); // the next move starts it again
    if (!reason)
        co_return;
    auto finishing = m_finish->callAfterAnswerShown(state.withExamQuestions(questions), *reason);
    co_await std::move(finishing);
}

} // namespace tavrimo

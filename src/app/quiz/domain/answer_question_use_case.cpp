#include "quiz/domain/answer_question_use_case.h"

#include "common/list_ops.h"
#include "quiz/domain/capture_question_statistic_interactor.h"
#include "quiz/domain/finish_quiz_interactor.h"
#include "quiz/domain/quiz_router.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

AnswerQuestionUseCase::AnswerQuestionUseCase(QuizEngineServices services,
                                             std::shared_ptr<CaptureQuestionStatisticInteractor> capture,
                                             std::shared_ptr<FinishQuizInteractor> finish,
                                             std::shared_ptr<QuizRouter> router)
    : m_services(services),
      m_capture(std::move(capture)),
      m_finish(std::move(finish)),
      m_router(std::move(router))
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
    const ExamQuestion answered = questions.at(index);
    // The full mock exam writes its answers at its finish; any other answer is saved as unwritten
    // first, so a stop before its write ends leaves it to the restart.
    const bool writtenNow = !is<QuizTypeVelmoraExam>(state.quizType);
    const QuizStateInProgress shown = state.withExamQuestions(questions);
    quizState.saveState(writtenNow ? shown.withUnwrittenAnswer(answered) : shown);
    if (writtenNow) {
        auto writing = m_capture->writeUnwrittenAnswers(shown, {answered}, *m_router);
        co_await std::move(writing);
    }

    const std::optional<QuizStateFinishedReason> reason = finishReasonOf(state.quizType, questions);
    if (!reason && finishTypeOf(state.quizType) == QuizFinishType::finishOnIncorrect)
        quizState.cancelTimer(); // the next move starts it again
    if (!reason)
        co_return;
    auto finishing = m_finish->callAfterAnswerShown(shown, *reason);
    co_await std::move(finishing);
}

} // namespace tavrimo

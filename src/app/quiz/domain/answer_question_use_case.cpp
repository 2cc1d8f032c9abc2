#include "quiz/domain/answer_question_use_case.h"

#include "common/async/run_detached.h"
#include "common/list_ops.h"
#include "common/time/timer_source.h"
#include "quiz/domain/capture_question_statistic_interactor.h"
#include "quiz/domain/finish_quiz_interactor.h"
#include "quiz/domain/quiz_progress_writes.h"
#include "quiz/domain/quiz_router.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

using namespace std::chrono_literals;

namespace {

// Lets the user see the answer's colour before the quiz ends.
constexpr std::chrono::milliseconds kPauseBeforeFinish = 700ms;

bool hasUnanswered(const QList<ExamQuestion> &questions)
{
    return std::any_of(questions.begin(), questions.end(), [](const ExamQuestion &q) { return !q.isAnswered(); });
}

} // namespace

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
    if (!running)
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
        auto capturing = [capture = m_capture, answered, type = state.quizType, course = state.courseId] {
            return capture->call({answered}, type, course);
        };
        auto writing = m_services.progressWrites.write(capturing, "capture of an answer", *m_router);
        co_await std::move(writing);
    }

    std::optional<QuizStateFinishedReason> reason;
    switch (finishTypeOf(state.quizType)) {
    case QuizFinishType::finishOnIncorrect:
        // A marathon also ends, normally, once nothing is left to answer.
        if (!answered.isCorrect())
            reason = QuizStateFinishedReason::wrongAnswer;
        else if (!hasUnanswered(questions))
            reason = QuizStateFinishedReason::userEnd;
        else
            quizState.cancelTimer(); // the next move starts it again
        break;
    case QuizFinishType::finishOnAllDone:
        if (!hasUnanswered(questions))
            reason = QuizStateFinishedReason::userEnd;
        break;
    case QuizFinishType::manually:
        break;
    }
    if (!reason)
        co_return;
    quizState.cancelTimer();
    auto finishing = finishAfterPause(questions, state, *reason);
    co_await std::move(finishing);
}

QCoro::Task<> AnswerQuestionUseCase::finishAfterPause(QList<ExamQuestion> questions, QuizStateInProgress state,
                                                      QuizStateFinishedReason reason)
{
    auto pause = m_services.timers.sleep(kPauseBeforeFinish);
    co_await std::move(pause);
    runDetached(m_finish->call(questions, state, reason), QStringLiteral("finishing the quiz after an answer"));
}

} // namespace tavrimo

/*
 * Drives the previous, next and finish buttons of the exam layout. Each quiz delivered by the
 * progress is reduced by buttonsFor() to one of four button states, which carry the ids of the
 * neighbouring questions. nextQuestion() and prevQuestion() take their target from the state last
 * emitted and emit nothing themselves.
 */
#include "real_exam_quiz_cubit.h"

#include "common/async/run_detached.h"
#include "quiz/domain/finish_exam_use_case.h"
#include "quiz/domain/get_quiz_progress_interactor.h"
#include "quiz/domain/select_current_question_interactor.h"

namespace tavrimo {

namespace {

// With three questions, index 0 gives only next, index 1 gives both and index 2 gives previous
// with finish. A single question has no neighbours and gives the empty state.
BottomBarButtonsState buttonsFor(const QuizStateInProgress &quiz)
{
    const qsizetype i = quiz.indexOf(quiz.currentQuestionId);
    const QList<ExamQuestion> &questions = quiz.examQuestions;
    std::optional<QuestionId> next;
    std::optional<QuestionId> prev;
    if (i + 1 < questions.size())
        next = questions[i + 1].question.id();
    if (i - 1 >= 0)
        prev = questions[i - 1].question.id();
    if (next && prev)
        return BottomBarButtonsStateNextAndPrev{*prev, *next};
    if (next)
        return BottomBarButtonsStateOnlyNext{*next};
    if (prev)
        return BottomBarButtonsStatePrevAndFinish{*prev};
    return BottomBarButtonsStateEmpty{};
}

} // namespace

RealExamQuizCubit::RealExamQuizCubit(std::shared_ptr<GetQuizProgressInteractor> progress,
                                     std::shared_ptr<SelectCurrentQuestionInteractor> selectCurrentQuestion,
                                     std::shared_ptr<FinishExamUseCase> finishExam, QObject *parent)
    : StateHolder(BottomBarButtonsStateEmpty{}, parent),
      m_selectCurrentQuestion(std::move(selectCurrentQuestion)),
      m_finishExam(std::move(finishExam))
{
    // Subscribed after the members are set, so a quiz delivered at once finds a complete holder.
    m_subscription =
        progress->call(true).subscribe([this](const QuizStateInProgress &quiz) { emitState(buttonsFor(quiz)); });
}

void RealExamQuizCubit::nextQuestion()
{
    std::visit(
        [this](const auto &buttons) {
            // Checked at compile time for each state type; in a state without a next question the
            // call does nothing.
            if constexpr (requires { buttons.nextQuestionId; })
                m_selectCurrentQuestion->call(buttons.nextQuestionId);
        },
        state());
}

void RealExamQuizCubit::prevQuestion()
{
    std::visit(
        [this](const auto &buttons) {
            // Does nothing in the states that have no previous question.
            if constexpr (requires { buttons.prevQuestionId; })
                m_selectCurrentQuestion->call(buttons.prevQuestionId);
        },
        state());
}

void RealExamQuizCubit::finishExam()
{
    runDetached(m_finishExam->call(), QStringLiteral("Finishing the exam"));
}

void RealExamQuizCubit::close()
{
    // Ends the progress callback first, so no buttons are emitted once the base is closed.
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_real_exam_quiz_cubit.cpp"

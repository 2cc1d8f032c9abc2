/*
 * Turns the running quiz into the view of its current question. The constructor subscribes to
 * progress, and each update looks up the current question, maps it and emits a new state, which
 * QML reads back through the getters. Answering does not touch the state here: it changes only
 * when progress reports again.
 */
#include "single_question_cubit.h"

#include "common/async/run_detached.h"
#include "quiz/domain/answer_question_use_case.h"
#include "quiz/domain/get_quiz_progress_interactor.h"
#include "quiz/domain/go_to_actual_question_use_case.h"

namespace tavrimo {

SingleQuestionCubit::SingleQuestionCubit(Services services, QObject *parent)
    : StateHolder(SingleQuestionState{}, parent),
      m_services(std::move(services))
{
    m_subscription = m_services.progress->call(true).subscribe([this](const QuizStateInProgress &quiz) {
        const qsizetype index = quiz.indexOf(quiz.currentQuestionId);
        // A negative index means the current id is not among the questions; the previous state is
        // then kept rather than cleared.
        if (index < 0)
            return;
        const ExamQuestion &current = quiz.examQuestions[index];
        emitState(SingleQuestionState{QuestionsMapper::map(current, index == 0, true, false, std::nullopt),
                                      current.isAnswered()});
    });
}

QVariantMap SingleQuestionCubit::question() const
{
    return state().question ? state().question->toVariant() : QVariantMap();
}

void SingleQuestionCubit::answerQuestion(int answerId)
{
    // Before the first question arrives there is no id to answer for, so the call is dropped.
    if (state().question)
        runDetached(m_services.answerQuestion->call(state().question->id, answerId),
                    QStringLiteral("Answering a question"));
}

void SingleQuestionCubit::openImage(const QString &address)
{
    m_services.openImage(address);
}

void SingleQuestionCubit::goToActualQuestion()
{
    m_services.goToActualQuestion->call();
}

void SingleQuestionCubit::close()
{
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_single_question_cubit.cpp"

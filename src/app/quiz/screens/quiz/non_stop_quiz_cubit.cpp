/*
 * Joins two streams into one state: the quiz state gives the elapsed time, the progress gives the
 * answered share. Each callback replaces its own half and copies the other from the current state,
 * so they may arrive in either order.
 */
#include "non_stop_quiz_cubit.h"

#include "quiz/domain/get_quiz_progress_interactor.h"
#include "quiz/domain/quiz_state_repository.h"
#include "time_texts.h"

namespace tavrimo {

NonStopQuizCubit::NonStopQuizCubit(QuizStateRepository &quizState, std::shared_ptr<GetQuizProgressInteractor> progress,
                                   QObject *parent)
    : StateHolder(NonStopQuizState{}, parent)
{
    m_durations = quizState.state().subscribe([this](const QuizState &quiz) {
        const auto *running = std::get_if<QuizStateInProgress>(&quiz);
        // Other quiz states, or a running quiz without a duration, leave the last time in place.
        if (running && running->quizDuration)
            emitState(NonStopQuizState{state().progress, *running->quizDuration});
    });
    m_answers = progress->call(true).subscribe([this](const QuizStateInProgress &quiz) {
        const qsizetype count = quiz.examQuestions.size();
        // 25 answered of 100 gives 0.25; an empty quiz gives 0 instead of dividing by zero.
        const double answered = count == 0 ? 0.0 : static_cast<double>(quiz.answeredCount()) / count;
        emitState(NonStopQuizState{answered, state().quizDuration});
    });
}

QString NonStopQuizCubit::durationText() const
{
    return elapsedText(state().quizDuration);
}

void NonStopQuizCubit::close()
{
    m_durations.cancel();
    m_answers.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_non_stop_quiz_cubit.cpp"

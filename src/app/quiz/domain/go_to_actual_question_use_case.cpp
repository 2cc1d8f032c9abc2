/*
 * Puts a running quiz back at the place where answering should go on, and does nothing in other
 * states. It finds the target in a copy of the state, hands the move to the select interactor and
 * then restarts a marathon's countdown.
 */
#include "quiz/domain/go_to_actual_question_use_case.h"

#include "quiz/domain/quiz_state_repository.h"
#include "quiz/domain/select_current_question_interactor.h"
#include "quiz/domain/start_timer_interactor.h"

namespace tavrimo {

GoToActualQuestionUseCase::GoToActualQuestionUseCase(QuizStateRepository &quizState,
                                                     std::shared_ptr<SelectCurrentQuestionInteractor> select,
                                                     std::shared_ptr<StartTimerInteractor> startTimer)
    : m_quizState(quizState),
      m_select(std::move(select)),
      m_startTimer(std::move(startTimer))
{
}

void GoToActualQuestionUseCase::call()
{
    // The copy must outlive running and questions, which point into it; the checks after the move
    // still see the state from before it.
    const QuizState current = m_quizState.currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&current);
    if (!running)
        return;
    const QList<ExamQuestion> &questions = running->examQuestions;
    qsizetype lastAnswered = -1;
    // Gaps are not revisited: with indexes 0 and 2 of 5 answered, the quiz moves to 3, not 1. With
    // none answered, -1 leads to index 0; an empty list or an answered last question brings no
    // move.
    for (qsizetype i = questions.size() - 1; i >= 0; --i) {
        if (questions.at(i).isAnswered()) {
            lastAnswered = i;
            break;
        }
    }
    if (lastAnswered != questions.size() - 1)
        m_select->call(questions.at(lastAnswered + 1).question.id());
    // A marathon with nothing left to answer has ended; it gets no new countdown.
    const bool anyLeft = running->answeredCount() < questions.size();
    if (is<QuizTypeMarathon>(running->quizType) && anyLeft)
        m_startTimer->call(*fixedCountdownOf(running->quizType));
}

} // namespace tavrimo

/*
 * Turns the quiz state stream into one of running states, as they come or without repeats. The
 * repeat filter compares each running state with the one before it, using memory made at
 * subscription.
 */
#include "quiz/domain/get_quiz_progress_interactor.h"

#include "quiz/domain/quiz_state_repository.h"
#include "quiz/domain/quiz_states_of_kind.h"

#include <memory>

namespace tavrimo {

GetQuizProgressInteractor::GetQuizProgressInteractor(QuizStateRepository &quizState) : m_quizState(quizState) {}

Stream<QuizStateInProgress> GetQuizProgressInteractor::call(bool dropRepeats) const
{
    const Stream<QuizState> states = m_quizState.state();
    if (!dropRepeats)
        return statesOfKind<QuizStateInProgress>(states, [](const QuizStateInProgress &) { return true; });
    return Stream<QuizStateInProgress>([states](Stream<QuizStateInProgress>::Listener out) {
        struct Last {
            // Kept, so that its storage cannot be reused by a later list.
            QList<ExamQuestion> questions;
            QuestionId current;
        };
        // Made inside the subscribe function, so subscribers do not share it: one that joins late
        // still gets its first state, as an empty memory never counts as a repeat.
        auto last = std::make_shared<std::optional<Last>>();
        return statesOfKind<QuizStateInProgress>(states,
                                                 [last](const QuizStateInProgress &state) {
                                                     const Last next{state.examQuestions, state.currentQuestionId};
                                                     // Compares the address of the list's data, not the
                                                     // questions. A copy with only a new duration shares
                                                     // the data and is dropped; a changed list has its
                                                     // own data and passes.
                                                     const bool repeat = *last
                                                         && (*last)->questions.constData() == next.questions.constData()
                                                         && (*last)->current == next.current;
                                                     *last = next;
                                                     return !repeat;
                                                 })
            .subscribe(out);
    });
}

} // namespace tavrimo

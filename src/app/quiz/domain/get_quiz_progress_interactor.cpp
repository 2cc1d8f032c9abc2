#include "quiz/domain/get_quiz_progress_interactor.h"

#include "quiz/domain/quiz_state_repository.h"

#include <memory>

namespace tavrimo {

namespace {

template <typename Case>
Stream<Case> casesOf(const Stream<QuizState> &states, std::function<bool(const Case &)> keep)
{
    return Stream<Case>([states, keep](typename Stream<Case>::Listener out) {
        return states.subscribe([keep, out](const QuizState &state) {
            if (const auto *value = std::get_if<Case>(&state); value && keep(*value))
                out(*value);
        });
    });
}

} // namespace

GetQuizProgressInteractor::GetQuizProgressInteractor(QuizStateRepository &quizState) : m_quizState(quizState) {}

Stream<QuizStateInProgress> GetQuizProgressInteractor::call(bool dropRepeats) const
{
    const Stream<QuizState> states = m_quizState.state();
    if (!dropRepeats)
        return casesOf<QuizStateInProgress>(states, [](const QuizStateInProgress &) { return true; });
    return Stream<QuizStateInProgress>([states](Stream<QuizStateInProgress>::Listener out) {
        struct Last {
            // Kept, so that its storage cannot be reused by a later list.
            QList<ExamQuestion> questions;
            QuestionId current;
        };
        auto last = std::make_shared<std::optional<Last>>();
        return casesOf<QuizStateInProgress>(states,
                                            [last](const QuizStateInProgress &state) {
                                                const Last next{state.examQuestions, state.currentQuestionId};
                                                const bool repeat = *last
                                                    && (*last)->questions.constData() == next.questions.constData()
                                                    && (*last)->current == next.current;
                                                *last = next;
                                                return !repeat;
                                            })
            .subscribe(out);
    });
}

GetQuizEndInteractor::GetQuizEndInteractor(QuizStateRepository &quizState) : m_quizState(quizState) {}

Stream<QuizStateFinished> GetQuizEndInteractor::call() const
{
    return casesOf<QuizStateFinished>(m_quizState.state(), [](const QuizStateFinished &) { return true; });
}

} // namespace tavrimo

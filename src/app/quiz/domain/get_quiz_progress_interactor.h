#pragma once

#include "common/reactive/stream.h"
#include "quiz/domain/quiz_state.h"

namespace tavrimo {

class QuizStateRepository;

// The running states of the quiz state stream.
class GetQuizProgressInteractor {
public:
    explicit GetQuizProgressInteractor(QuizStateRepository &quizState);

    // With dropRepeats, a state with the very same question list and current question as the one
    // before is skipped: the timer ticks go, answers and moves stay.
    Stream<QuizStateInProgress> call(bool dropRepeats) const;

private:
    QuizStateRepository &m_quizState;
};

} // namespace tavrimo

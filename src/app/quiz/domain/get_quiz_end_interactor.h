#pragma once

#include "common/reactive/stream.h"
#include "quiz/domain/quiz_state.h"

namespace tavrimo {

class QuizStateRepository;

// The finished state of the quiz state stream (the current one first, when the quiz is finished).
class GetQuizEndInteractor {
public:
    explicit GetQuizEndInteractor(QuizStateRepository &quizState);

    Stream<QuizStateFinished> call() const;

private:
    QuizStateRepository &m_quizState;
};

} // namespace tavrimo

#pragma once

#include "domain/entities/question_id.h"

namespace tavrimo {

class QuizStateRepository;

// Puts another question of the running quiz on screen.
class SelectCurrentQuestionInteractor {
public:
    explicit SelectCurrentQuestionInteractor(QuizStateRepository &quizState);

    // Nothing when the question is already current or not in the quiz.
    void call(const QuestionId &questionId);

private:
    QuizStateRepository &m_quizState;
};

} // namespace tavrimo

#pragma once

#include "quiz/domain/start_quiz_use_case.h"
#include "screens/home/home_navigation.h"

namespace tavrimo {

// The home screens' navigation: quizzes start through the quiz engine's start use case.
class HomeNavigationImpl : public HomeNavigation {
public:
    explicit HomeNavigationImpl(StartQuizUseCaseFactory startQuiz);

    void startQuiz(QuizType type) override;

private:
    StartQuizUseCaseFactory m_startQuiz;
};

} // namespace tavrimo

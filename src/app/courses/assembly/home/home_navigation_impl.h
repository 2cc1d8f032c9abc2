#pragma once

#include "courses/home/home_navigation.h"
#include "quiz/domain/start_quiz_use_case.h"

namespace tavrimo {

class AppRouter;

// The home screens' navigation: quizzes start through the quiz engine's start use case, pages open by name.
class HomeNavigationImpl : public HomeNavigation {
public:
    HomeNavigationImpl(StartQuizUseCaseFactory startQuiz, AppRouter &router);

    void startQuiz(QuizType type) override;
    void openExamStatisticsPage(const CourseId &courseId) override;

private:
    AppRouter &m_router;
    StartQuizUseCaseFactory m_startQuiz;
};

} // namespace tavrimo

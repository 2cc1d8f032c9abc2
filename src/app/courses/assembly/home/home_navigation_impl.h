#pragma once

#include "app/routing/page_opener.h"
#include "courses/screens/home/home_navigation.h"
#include "quiz/domain/start_quiz_use_case.h"

namespace tavrimo {

// The home screens' navigation: quizzes start through the quiz engine's start use case, the exam
// statistics through the opener the root gives.
class HomeNavigationImpl : public HomeNavigation {
public:
    HomeNavigationImpl(StartQuizUseCaseFactory startQuiz, OpenPage openExamStatistics);

    void startQuiz(QuizType type) override;
    void openExamStatisticsPage(const CourseId &courseId) override;

private:
    StartQuizUseCaseFactory m_startQuiz;
    OpenPage m_openExamStatistics;
};

} // namespace tavrimo

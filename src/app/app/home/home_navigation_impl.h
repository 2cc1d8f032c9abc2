#pragma once

#include "screens/home/home_navigation.h"

#include <memory>

namespace tavrimo {

class AppAssembly;
class QuizRouter;

// The home screens' navigation: quizzes start through the quiz engine over the app's quiz router.
class HomeNavigationImpl : public HomeNavigation {
public:
    HomeNavigationImpl(AppAssembly &assembly, std::shared_ptr<QuizRouter> quizRouter);

    void startQuiz(QuizType type) override;

private:
    AppAssembly &m_assembly;
    std::shared_ptr<QuizRouter> m_quizRouter;
};

} // namespace tavrimo

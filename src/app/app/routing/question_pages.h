#pragma once

#include "screens/packs/question_screens_navigation.h"

#include <functional>
#include <memory>

namespace tavrimo {

class AppAssembly;
class AppRouter;
class PageFactoryRegistry;
class StartQuizUseCase;

// The question lists' navigation: routes through the app router, quizzes through the quiz engine.
class QuestionScreensNavigationImpl : public QuestionScreensNavigation {
public:
    using StartQuiz = std::function<std::shared_ptr<StartQuizUseCase>()>;

    QuestionScreensNavigationImpl(AppRouter &router, StartQuiz startQuiz);

    QCoro::Task<> startQuiz(QuizType type) override;
    void openPackSearch(QuestionsPackId packId) override;
    // The hint feature does not exist yet: no hint is shown.
    QCoro::Task<> showHint(LearnQuestionsHint hint) override;

private:
    AppRouter &m_router;
    StartQuiz m_startQuiz;
};

// "/learn_questions" (a LearnQuestionsInput), "/search_questions" (a CourseId) and
// "/pack_search_questions" (a QuestionsPackId).
void registerQuestionPages(PageFactoryRegistry &pages, QuestionScreensNavigation &navigation, AppAssembly &assembly);

} // namespace tavrimo

#pragma once

#include "components/rich_text/open_image.h"
#include "courses/assembly/training/training_services.h"
#include "courses/screens/packs/question_screens_navigation.h"
#include "quiz/domain/start_quiz_use_case.h"
#include "tooltips/domain/show_tooltip_interactor.h"

namespace tavrimo {

class AppRouter;
class PageFactoryRegistry;

// The question lists' navigation: routes through the app router, quizzes through the quiz engine.
class QuestionScreensNavigationImpl : public QuestionScreensNavigation {
public:
    QuestionScreensNavigationImpl(AppRouter &router, StartQuizUseCaseFactory startQuiz, OpenImage openImage,
                                  std::shared_ptr<ShowTooltipInteractor> tooltips);

    QCoro::Task<> startQuiz(QuizType type) override;
    void openPackSearch(QuestionsPackId packId) override;
    void openImage(const QString &address) override;
    // The hint feature does not exist yet: no hint is shown.
    QCoro::Task<> showHint(LearnQuestionsHint hint) override;

private:
    AppRouter &m_router;
    StartQuizUseCaseFactory m_startQuiz;
    OpenImage m_openImage;
    std::shared_ptr<ShowTooltipInteractor> m_tooltips;
};

// "/learn_questions" (a LearnQuestionsInput), "/search_questions" (a CourseId) and
// "/pack_search_questions" (a QuestionsPackId).
void registerQuestionPages(PageFactoryRegistry &pages, QuestionScreensNavigation &navigation,
                           const TrainingServices &services);

} // namespace tavrimo

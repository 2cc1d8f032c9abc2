#pragma once

#include "components/navigation/route.h"
#include "courses/assembly/training/question_pages.h"
#include "courses/assembly/training/training_navigation_impl.h"
#include "courses/assembly/training/training_services.h"
#include "courses/screens/training/training_tab_page.h"
#include "domain/entities/course_id.h"

class QObject;

namespace tavrimo {

class AppRouter;
class PageFactoryRegistry;

// The Tests tab of a course, the block page and the question search.
class TrainingAssembly {
public:
    struct Dependencies {
        AppRouter &router;
        TrainingServices services;
        // Quizzes start through the quiz engine.
        StartQuizUseCaseFactory startQuiz;
        OpenImage openImage;
        // The block page's one-time hints.
        std::shared_ptr<ShowTooltipInteractor> tooltips;
    };

    explicit TrainingAssembly(Dependencies dependencies);

    // The block page and the two question searches.
    void registerRoutes(PageFactoryRegistry &pages);
    // The Tests tab as a page for the home shell: TrainingPage.qml with its TrainingCubit and the
    // blocks, themes and favourites pages; their holders are children of `place` and live with it.
    Page testsTab(const CourseId &courseId, QObject *place);

private:
    // The favourites page of the tab: its lists follow every finished load of the course's questions.
    TrainingTabPageDescription favoritesPage(const CourseId &courseId);

    Dependencies m_dependencies;
    TrainingNavigationImpl m_navigation;
    QuestionScreensNavigationImpl m_questionNavigation;
};

} // namespace tavrimo

#pragma once

#include "components/navigation/route.h"
#include "courses/assembly/home/home_navigation_impl.h"
#include "courses/screens/home/home_tab.h"
#include "courses/screens/home/on_app_ready_trigger_cubit.h"
#include "domain/entities/course_id.h"
#include "tooltips/domain/show_tooltip_interactor.h"

#include <functional>

namespace tavrimo {

class AppRouter;
class CoursesRepository;
class CrashReporter;
class DeepLinkHandler;
class PageFactoryRegistry;

// The home page of a course: its shell, the Modes tab and the tabs other features describe. Each
// tab is built the first time it is shown, its holders children of `owner` (the home page), so
// they live as long as the page.
class HomeAssembly {
public:
    // Another feature's tab of the course.
    using TabPage = std::function<Page(const CourseId &courseId, QObject *owner)>;

    struct Dependencies {
        AppRouter &router;
        CoursesRepository &courses;
        DeepLinkHandler &deepLinks;
        CrashReporter &crashReporter;
        // Quizzes start through the quiz engine.
        StartQuizUseCaseFactory startQuiz;
        // Run each time the page becomes ready.
        std::function<QCoro::Task<>()> syncOffer;
        // The hint about changing the specialty, after the sync offer.
        std::shared_ptr<ShowTooltipInteractor> tooltips;
        TabPage testsTab;
        TabPage practiceTab;
        TabPage casesTab;
        TabPage profileTab;
        // The streak's button of the sidebar and the tabs' app bars; its holder lives as long as `route`.
        std::function<Page(Route &route)> streakButton;
        // The exam statistics of a course, from the Modes tab.
        OpenPage openExamStatistics;
    };

    explicit HomeAssembly(Dependencies dependencies);

    // The view of "/home": the first screen of a user with a course.
    static QUrl homePageView();
    // "/home" with the CourseId as its argument.
    void registerRoutes(PageFactoryRegistry &pages);

private:
    // Its holders close when the route starts leaving.
    Page createHomePage(CourseId courseId, Route &route);
    HomeTabBuilders tabsOf(const CourseId &courseId);
    OnAppReadyTriggerCubit::Actions readyActions();

    Dependencies m_dependencies;
    HomeNavigationImpl m_navigation;
};

} // namespace tavrimo

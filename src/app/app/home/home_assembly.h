#pragma once

#include "components/navigation/route.h"
#include "domain/entities/course_id.h"
#include "screens/home/home_tab.h"
#include "screens/home/on_app_ready_trigger_cubit.h"

#include <memory>

namespace tavrimo {

class AppAssembly;
class AppRouter;
class CoreRouter;
class CrashReporter;
class DeepLinkHandler;
class HomeNavigation;
class LoadAvailablePagesInteractor;
class PageFactoryRegistry;
class ProfileAccount;
class ProfileNavigation;
class QuestionScreensNavigation;
class TrainingNavigation;

// The home page's factories: the page, its tabs and their state holders, over the services of
// the composition root. Each tab factory describes its view and makes its holders as children of
// `owner` (the home page), so they live as long as the page.
class HomeAssembly {
public:
    struct Dependencies {
        AppAssembly &app;
        AppRouter &router;
        CoreRouter &coreRouter;
        DeepLinkHandler &deepLinks;
        HomeNavigation &navigation;
        TrainingNavigation &trainingNavigation;
        QuestionScreensNavigation &questionNavigation;
        ProfileNavigation &profileNavigation;
        ProfileAccount &profileAccount;
        CrashReporter &crashReporter;
    };

    explicit HomeAssembly(Dependencies dependencies);

    // The view of "/home": the first screen of a user with a course.
    static QUrl homePageView();
    // The "/home" page of the course; its holders close when the route starts leaving.
    Page createHomePage(CourseId courseId, Route &route);
    std::unique_ptr<LoadAvailablePagesInteractor> createLoadAvailablePagesInteractor();

    // One factory per tab.
    HomeTab createTestsPage(CourseId courseId, QObject *owner);
    HomeTab createModesPage(CourseId courseId, QObject *owner);
    HomeTab createPracticePage(CourseId courseId, QObject *owner);
    HomeTab createMultiCasesPage(CourseId courseId, QObject *owner);
    HomeTab createProfilePage(CourseId courseId, QObject *owner);

private:
    OnAppReadyTriggerCubit::Actions readyActions();

    Dependencies m_dependencies;
};

// A tab whose screens do not exist yet: its title and a short note.
HomeTab homeTabPlaceholder(const QString &title);

void registerHomePage(PageFactoryRegistry &pages, HomeAssembly &home);

} // namespace tavrimo

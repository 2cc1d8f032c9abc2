#pragma once

#include "app/routing/core_router_impl.h"
#include "screens/courses/courses_navigation.h"

namespace tavrimo {

class AppAssembly;
class AppRouter;
class PageFactoryRegistry;

// The course screens' navigation over the app router.
class CoursesNavigationImpl : public CoursesNavigation {
public:
    CoursesNavigationImpl(AppRouter &router, CoreRouter &coreRouter, AppAssembly &assembly);

    void showNeedUpdateAppDialog() override;
    void openSectionPage(const Section &section, bool isOddSection) override;
    void openCourseLoadingPage(const Course &course) override;
    QCoro::Task<> openCourse(CourseId courseId) override;
    QCoro::Task<std::optional<DamagedCourseChoice>> askAboutDamagedCourse(const Course &course) override;
    QCoro::Task<> removeCourse(CourseId courseId) override;

private:
    AppRouter &m_router;
    AppAssembly &m_assembly;
    CoreRouter &m_coreRouter;
};

// The catalogue's view: the first screen of a user without a course.
QUrl coursesPageView();

// The catalogue, a section's course list, the download and update page and the app-wide dialogs.
void registerCoursePages(PageFactoryRegistry &pages, AppRouter &router, CoursesNavigation &navigation,
                         AppAssembly &assembly);

} // namespace tavrimo

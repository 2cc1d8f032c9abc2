/*
 * Declares the navigation the course screens call, backed by two routers and two repositories.
 */
#pragma once

#include "courses/screens/catalogue/courses_navigation.h"

namespace tavrimo {

class AppRouter;
class CoreRouter;
class CourseUserDataRepository;
class CoursesRepository;

// The course screens' navigation over the app router.
class CoursesNavigationImpl : public CoursesNavigation {
public:
    CoursesNavigationImpl(AppRouter &router, CoreRouter &coreRouter, CourseUserDataRepository &courseUserData,
                          CoursesRepository &courses);

    void showNeedUpdateAppDialog() override;
    void openSectionPage(const Section &section, bool isOddSection) override;
    void openCourseLoadingPage(const Course &course) override;
    // The id is taken by value, so the coroutine keeps its own copy while suspended.
    QCoro::Task<> openCourse(CourseId courseId) override;
    QCoro::Task<std::optional<DamagedCourseChoice>> askAboutDamagedCourse(const Course &course) override;
    QCoro::Task<> removeCourse(CourseId courseId) override;

private:
    // Held by reference and not owned: all four objects must outlive this one and the tasks it has
    // started.
    AppRouter &m_router;
    CoreRouter &m_coreRouter;
    CourseUserDataRepository &m_courseUserData;
    CoursesRepository &m_courses;
};

} // namespace tavrimo

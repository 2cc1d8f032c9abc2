/*
 * Carries the course screens' requests to the two routers and the use cases. Page openings are
 * plain forwards, while opening or removing a course awaits a use case built for that one call.
 * The damaged course question pushes a dialog and turns its answer into a choice.
 */
#include "courses/assembly/catalogue/courses_navigation_impl.h"

#include "app/routing/app_router.h"
#include "app/routing/core_router.h"
#include "app/usecases/open_course_use_case.h"
#include "app/usecases/remove_course_use_case.h"
#include "courses/assembly/catalogue/courses_routes.h"

namespace tavrimo {

CoursesNavigationImpl::CoursesNavigationImpl(AppRouter &router, CoreRouter &coreRouter,
                                             CourseUserDataRepository &courseUserData, CoursesRepository &courses)
    : m_router(router),
      m_coreRouter(coreRouter),
      m_courseUserData(courseUserData),
      m_courses(courses)
{
}

void CoursesNavigationImpl::showNeedUpdateAppDialog()
{
    m_coreRouter.showNeedUpdateAppDialog();
}

void CoursesNavigationImpl::openSectionPage(const Section &section, bool isOddSection)
{
    m_router.openSectionPage(section, isOddSection);
}

void CoursesNavigationImpl::openCourseLoadingPage(const Course &course)
{
    m_router.openCourseLoadingPage(course);
}

QCoro::Task<> CoursesNavigationImpl::openCourse(CourseId courseId)
{
    // The use case is a local of the coroutine, so it stays alive across the await until the call
    // has finished.
    OpenCourseUseCase useCase(m_courseUserData, m_courses, m_coreRouter);
    auto opening = useCase.call(courseId);
    co_await std::move(opening);
}

QCoro::Task<std::optional<DamagedCourseChoice>> CoursesNavigationImpl::askAboutDamagedCourse(const Course &course)
{
    auto asking = m_router.push(courses_routes::damagedCourseDialog, course.name());
    const QVariant answer = co_await std::move(asking);
    // The dialog answers with text: "download" gives downloadAgain and "remove" gives remove.
    // Anything else, an invalid variant included, leaves the choice empty, so callers must handle
    // no decision.
    std::optional<DamagedCourseChoice> choice;
    if (answer == QStringLiteral("download"))
        choice = DamagedCourseChoice::downloadAgain;
    else if (answer == QStringLiteral("remove"))
        choice = DamagedCourseChoice::remove;
    co_return choice;
}

QCoro::Task<> CoursesNavigationImpl::removeCourse(CourseId courseId)
{
    RemoveCourseUseCase useCase(m_coreRouter, m_courses);
    auto removing = useCase.call(courseId);
    co_await std::move(removing);
}

} // namespace tavrimo

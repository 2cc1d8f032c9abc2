/*
 * Stores the course as the default, waits for its cache to fill, then opens the main page while
 * the clinical cases still load.
 */
#include "app/usecases/open_course_use_case.h"

#include "app/routing/core_router.h"
#include "common/async/run_detached.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"

namespace tavrimo {

OpenCourseUseCase::OpenCourseUseCase(CourseUserDataRepository &courseUserData, CoursesRepository &courses,
                                     CoreRouter &router)
    : m_courseUserData(courseUserData),
      m_courses(courses),
      m_router(router)
{
}

QCoro::Task<> OpenCourseUseCase::call(CourseId courseId)
{
    // Stored first, so if preloadCache then throws, the course is already the default though its
    // page never opens.
    auto making = m_courseUserData.updateDefaultCourseId(courseId);
    co_await std::move(making);
    auto filling = m_courses.preloadCache(courseId);
    co_await std::move(filling);
    // Not awaited: slow or failing case loading neither delays nor prevents the main page.
    runDetached(m_courses.preloadCases(courseId), QStringLiteral("Loading the clinical cases"));
    m_router.openMainPage(courseId);
}

} // namespace tavrimo

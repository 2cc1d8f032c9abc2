#include "app/usecases/remove_course_use_case.h"

#include "app/routing/core_router.h"
#include "domain/repositories/courses_repository.h"

namespace tavrimo {

RemoveCourseUseCase::RemoveCourseUseCase(CoreRouter &router, CoursesRepository &courses)
    : m_router(router),
      m_courses(courses)
{
}

QCoro::Task<> RemoveCourseUseCase::call(CourseId courseId)
{
    // An answer is awaited before anything is touched.
    auto asking = m_router.showConfirmRemovingCourseDialog();
    const std::optional<bool> confirmed = co_await std::move(asking);
    // The optional has three states: an empty one and false both differ from true, so only an
    // explicit yes removes the course.
    if (confirmed != true)
        co_return;
    // Awaited before navigating, so a removal that throws leaves the current page in place.
    auto removing = m_courses.removeCourse(courseId);
    co_await std::move(removing);
    m_router.openCoursesPage(true);
}

} // namespace tavrimo

/*
 * Combines a course's two availability flags into its ordered list of home tabs.
 */
#include "courses/screens/home/load_available_pages_interactor.h"

#include "domain/repositories/courses_repository.h"

namespace tavrimo {

LoadAvailablePagesInteractor::LoadAvailablePagesInteractor(CoursesRepository &courses) : m_courses(courses) {}

Stream<QList<HomePages>> LoadAvailablePagesInteractor::watch(CourseId courseId)
{
    const auto pages = [](bool practice, bool multiCases) {
        // Appending in this order fixes the screen order: with practice off and cases on, the list
        // is tests, modes, tasks, profile.
        QList<HomePages> list{HomePages::tests, HomePages::modes};
        if (practice)
            list.append(HomePages::practice);
        if (multiCases)
            list.append(HomePages::tasks);
        list.append(HomePages::profile);
        return list;
    };
    return combineLatest(pages, m_courses.watchIsPracticeAvailable(courseId),
                         m_courses.watchIsMultiCasesAvailable(courseId))
        .distinct();
}

} // namespace tavrimo

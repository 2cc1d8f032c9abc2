#pragma once

#include "common/random_source.h"
#include "components/navigation/route.h"
#include "multicases/assembly/multi_cases_navigation_impl.h"
#include "multicases/exam/task_exam_repository.h"

namespace tavrimo {

class AppRouter;
class CourseUserDataRepository;
class CoursesRepository;
class MultiCasesRepository;
class SearchMultiCasesService;
class MultiCasesFavoritesRepositoryImpl;
class MultiCasesUserProgressRepositoryImpl;
class PageFactoryRegistry;

// The clinical case screens: the home tab, a topic's cases, the search, mode choice, view, exam,
// results, explanation and image. Holds the one running exam for the life of the application.
class MultiCasesAssembly {
public:
    struct Dependencies {
        AppRouter &router;
        // Offers a course update found from the tab.
        MultiCasesNavigationImpl::OfferCourseUpdate offerCourseUpdate;
        MultiCasesRepository &content;
        SearchMultiCasesService &search;
        CoursesRepository &coursesRepository;
        MultiCasesUserProgressRepositoryImpl &progress;
        MultiCasesFavoritesRepositoryImpl &favorites;
        CourseUserDataRepository &courses;
        // The answers' order; the application's is the system's random source.
        RandomSource &random;
    };

    explicit MultiCasesAssembly(Dependencies dependencies);

    void registerRoutes(PageFactoryRegistry &pages);

    TaskExamRepository &taskExamRepository() { return m_taskExam; }

    // The "Задачи" tab of the home page; its holders are children of `owner`.
    Page casesTab(const CourseId &courseId, QObject *owner);

private:
    Dependencies m_dependencies;
    TaskExamRepository m_taskExam;
    MultiCasesNavigationImpl m_navigation;
};

} // namespace tavrimo

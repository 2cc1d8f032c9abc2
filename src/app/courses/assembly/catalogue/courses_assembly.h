#pragma once

#include "courses/assembly/catalogue/courses_navigation_impl.h"

#include <QUrl>

namespace tavrimo {

class PageFactoryRegistry;
class SectionsStorage;

// The course catalogue: its pages, the download and update pages and the app-wide dialogs they ask.
class CoursesAssembly {
public:
    struct Dependencies {
        AppRouter &router;
        CoreRouter &coreRouter;
        SectionsStorage &sections;
        CoursesRepository &courses;
        CourseUserDataRepository &courseUserData;
    };

    explicit CoursesAssembly(Dependencies dependencies);

    // The catalogue's view: the first screen of a user without a course.
    static QUrl coursesPageView();

    // The catalogue, a section's course list, the download and update page and the dialogs.
    void registerRoutes(PageFactoryRegistry &pages);

private:
    Dependencies m_dependencies;
    CoursesNavigationImpl m_navigation;
};

} // namespace tavrimo

/*
 * Registers the factories that build the catalogue's pages and dialogs. A page factory gets the
 * route it is built for, creates a cubit with that route and returns a QML view with the cubit as
 * a property. The cubits reach other pages through the shared m_navigation, while the dialogs
 * registered with a router property get the router itself. registerRoutes has to run before these
 * routes can be opened.
 */
#include "courses/assembly/catalogue/courses_assembly.h"

#include "app/routing/app_router.h"
#include "app/routing/app_routes.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/shared_pages.h"
#include "courses/assembly/catalogue/courses_routes.h"
#include "courses/screens/catalogue/course_downloading_cubit.h"
#include "courses/screens/catalogue/courses_list_cubit.h"
#include "courses/screens/catalogue/sections_list_cubit.h"
#include "data/content/sections_storage.h"

#include <stdexcept>

namespace tavrimo {

namespace {

QUrl coursesView(const char *file)
{
    // The name is read as Latin-1 and appended as it is, so it must be a bare file name of this
    // folder.
    return QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/catalogue/") + QLatin1StringView(file));
}

// The page's holder stops as soon as its route starts leaving, however it leaves.
void closeWhenLeaving(Route &route, StateHolderBase *cubit)
{
    // The cubit is the context object, so the connection ends with it and a destroyed cubit is not
    // called.
    QObject::connect(&route, &Route::poppingChanged, cubit, [&route, cubit] {
        if (route.popping())
            cubit->close();
    });
}

} // namespace

// The dependencies are references, so m_navigation binds to the objects themselves and not to this
// parameter, which ends with the constructor.
CoursesAssembly::CoursesAssembly(Dependencies dependencies)
    : m_dependencies(dependencies),
      m_navigation(dependencies.router, dependencies.coreRouter, dependencies.courseUserData, dependencies.courses)
{
}

QUrl CoursesAssembly::coursesPageView()
{
    return coursesView("SectionsListPage.qml");
}

// The factories keep references to m_navigation, the router and the repository, and a pointer to
// the storage. This assembly and those objects must therefore outlive the registered factories,
// and the assembly must not move.
void CoursesAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    CoursesNavigation &navigation = m_navigation;
    AppRouter &router = m_dependencies.router;
    SectionsStorage *storage = &m_dependencies.sections;
    CoursesRepository &courses = m_dependencies.courses;
    pages.registerPage(app_routes::courses, [&navigation, storage, &courses](const QVariant &, Route &route) {
        auto *cubit = new SectionsListCubit([storage] { return storage->getSections(); }, courses, navigation, &route);
        return Page{coursesPageView(), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
    });
    pages.setSectionPage([&navigation, &courses](const Section &section, bool isOddSection, Route &route) {
        auto *cubit = new CoursesListCubit(section, courses, navigation, &route);
        return Page{coursesView("CoursesListPage.qml"),
                    {{QStringLiteral("cubit"), holderProperty(cubit)}, {QStringLiteral("isOddSection"), isOddSection}}};
    });
    pages.setCourseLoadingPage([&navigation, &courses](const Course &course, Route &route) {
        // The page has no name; going back is taken only while it is on top, so it never closes another.
        auto *cubit = new CourseDownloadingCubit(
            course, courses, navigation, [&route] { route.goBack(); }, &route);
        // Leaving can start some time before the route is destroyed, so the cubit is closed at
        // that point rather than with the route.
        closeWhenLeaving(route, cubit);
        return Page{coursesView("CourseDownloadingPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
    });
    pages.registerPage(app_routes::courseUpdating, [&router, &courses](const QVariant &arguments, Route &route) {
        const QVariantMap map = arguments.toMap();
        const QVariant course = map.value(QStringLiteral("course"));
        // The type must match exactly. A map without a course gives an invalid variant, which also
        // fails here, so the cast below always reads a real Course.
        if (course.metaType() != QMetaType::fromType<Course>())
            throw std::invalid_argument("The update page needs its course");
        const QString name = app_routes::courseUpdating;
        // Course has no empty value, so QVariant::value cannot make one.
        const Course &updated = *static_cast<const Course *>(course.constData());
        // The updated reference points into the local variant and is valid only until this factory
        // returns. A flag missing from the map reads as false.
        auto *cubit = new CourseUpdatingCubit(
            updated, courses, map.value(QStringLiteral("updateTests")).toBool(),
            map.value(QStringLiteral("updateMultiCases")).toBool(),
            map.value(QStringLiteral("updatePractice")).toBool(),
            // By its own name: whatever was pushed above it stays.
            [&router, name] { router.popNamed(name); }, &route);
        closeWhenLeaving(route, cubit);
        // Updating shares the view of the first download, so both cubits must offer what that view
        // uses.
        return Page{coursesView("CourseDownloadingPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
    });

    pages.registerPage(app_routes::needUpdateApplicationDialog, [](const QVariant &, Route &) {
        return Page{appDialogView("NeedUpdateApplicationDialog.qml"), {}};
    });
    registerRouterDialog(pages, app_routes::confirmCourseUpdateDialog, appDialogView("ConfirmCourseUpdateDialog.qml"),
                         router);
    const QVariant routerProperty = QVariant::fromValue<QObject *>(&router);
    pages.registerPage(courses_routes::damagedCourseDialog, [routerProperty](const QVariant &arguments, Route &) {
        // The argument is the bare course name that askAboutDamagedCourse pushes; one that does
        // not convert to text gives an empty name.
        return Page{appDialogView("DamagedCourseDialog.qml"),
                    {{QStringLiteral("router"), routerProperty}, {QStringLiteral("courseName"), arguments.toString()}}};
    });
    pages.registerPage(courses_routes::pushOfferDialog, [routerProperty](const QVariant &arguments, Route &) {
        // Without a text of its own the dialog says why notifications help.
        const QString text = arguments.metaType() == QMetaType::fromType<QString>() ? arguments.toString() : QString();
        return Page{appDialogView("PushOfferDialog.qml"),
                    {{QStringLiteral("router"), routerProperty}, {QStringLiteral("text"), text}}};
    });
}

} // namespace tavrimo

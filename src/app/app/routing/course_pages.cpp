/*
 * Connects the course screens with the app in both directions. Requests from the screens go
 * through the navigation class to the routers or to a use case; in the other direction,
 * registration fills the page registry with builders that run when a route needs its page. A
 * course page's builder creates a state holder for that route and hands it to the view as "cubit".
 * Dialogs have no holder, and those that need to answer get the router as a property. The builders
 * keep references to the router, the navigation and the assembly, so these must outlive the
 * registered pages.
 */
#include "app/routing/course_pages.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/startup/app_assembly.h"
#include "app/usecases/open_course_use_case.h"
#include "app/usecases/remove_course_use_case.h"
#include "data/content/sections_storage.h"
#include "screens/courses/course_downloading_cubit.h"
#include "screens/courses/courses_list_cubit.h"
#include "screens/courses/sections_list_cubit.h"

#include <stdexcept>

namespace tavrimo {

namespace {

QUrl coursesView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/screens/courses/") + QLatin1StringView(file));
}

QUrl dialogView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/screens/dialogs/") + QLatin1StringView(file));
}

// The page's holder stops as soon as its route starts leaving, however it leaves.
void closeWhenLeaving(Route &route, StateHolderBase *cubit)
{
    // The holder is the connection's context object, so the connection ends with it and the lambda
    // cannot run on a deleted holder. The signal reports a change in either direction, hence the
    // check of the current value.
    QObject::connect(&route, &Route::poppingChanged, cubit, [&route, cubit] {
        if (route.popping())
            cubit->close();
    });
}

} // namespace

// Also used by the "/courses" builder below, so both ways to the catalogue show the same view.
QUrl coursesPageView()
{
    return coursesView("SectionsListPage.qml");
}

CoursesNavigationImpl::CoursesNavigationImpl(AppRouter &router, CoreRouter &coreRouter, AppAssembly &assembly)
    : m_router(router),
      m_assembly(assembly),
      m_coreRouter(coreRouter)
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
    // The use case is a local of this coroutine, and its task is awaited here and not just
    // returned: returning the task would destroy the use case while its work is still running.
    OpenCourseUseCase useCase(m_assembly.courseUserDataRepository(), m_assembly.coursesRepository(), m_coreRouter);
    auto opening = useCase.call(courseId);
    co_await std::move(opening);
}

QCoro::Task<std::optional<DamagedCourseChoice>> CoursesNavigationImpl::askAboutDamagedCourse(const Course &course)
{
    // The course is read before the first wait and not afterwards, so the caller's object need not
    // live as long as the dialog is open.
    auto asking = m_router.push(QStringLiteral("/damaged_course_dialog"), course.name());
    const QVariant answer = co_await std::move(asking);
    std::optional<DamagedCourseChoice> choice;
    // An invalid answer, left by a dismissal, equals neither text, so the choice stays empty.
    if (answer == QStringLiteral("download"))
        choice = DamagedCourseChoice::downloadAgain;
    else if (answer == QStringLiteral("remove"))
        choice = DamagedCourseChoice::remove;
    co_return choice;
}

QCoro::Task<> CoursesNavigationImpl::removeCourse(CourseId courseId)
{
    // Kept in the coroutine's frame until the removal ends, for the same reason as in openCourse.
    const std::unique_ptr<RemoveCourseUseCase> useCase = m_assembly.createRemoveCourseUseCase(m_coreRouter);
    auto removing = useCase->call(courseId);
    co_await std::move(removing);
}

// Call once per registry: registerPage throws std::logic_error for a name it already has, so a
// second call would stop at "/courses".
void registerCoursePages(PageFactoryRegistry &pages, AppRouter &router, CoursesNavigation &navigation,
                         AppAssembly &assembly)
{
    pages.registerPage(QStringLiteral("/courses"), [&navigation, &assembly](const QVariant &, Route &route) {
        SectionsStorage *storage = &assembly.sectionsStorage();
        auto *cubit = new SectionsListCubit([storage] { return storage->getSections(); }, assembly.coursesRepository(),
                                            navigation, &route);
        return Page{coursesPageView(), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
    });
    // This page and the loading page have no route name, so they get typed parameters through
    // setters instead of a QVariant. Setting one again replaces the earlier builder without an
    // error.
    pages.setSectionPage([&navigation, &assembly](const Section &section, bool isOddSection, Route &route) {
        auto *cubit = new CoursesListCubit(section, assembly.coursesRepository(), navigation, &route);
        return Page{coursesView("CoursesListPage.qml"),
                    {{QStringLiteral("cubit"), holderProperty(cubit)}, {QStringLiteral("isOddSection"), isOddSection}}};
    });
    pages.setCourseLoadingPage([&navigation, &assembly](const Course &course, Route &route) {
        // The page has no name; going back is taken only while it is on top, so it never closes another.
        auto *cubit = new CourseDownloadingCubit(
            course, assembly.coursesRepository(), navigation, [&route] { route.goBack(); }, &route);
        closeWhenLeaving(route, cubit);
        return Page{coursesView("CourseDownloadingPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
    });
    pages.registerPage(
        QStringLiteral("/course_updating_page"), [&router, &assembly](const QVariant &arguments, Route &route) {
            const QVariantMap map = arguments.toMap();
            // Arguments that are not a map become an empty map, and an absent key gives an invalid
            // value, so both cases end in the throw below. The local variant also has to stay in
            // place while the holder is constructed, because the course reference taken below
            // points into it.
            const QVariant course = map.value(QStringLiteral("course"));
            if (course.metaType() != QMetaType::fromType<Course>())
                throw std::invalid_argument("The update page needs its course");
            // Copied into the closing callback, which runs long after this builder has returned.
            const QString name = QStringLiteral("/course_updating_page");
            // Course has no empty value, so QVariant::value cannot make one.
            const Course &updated = *static_cast<const Course *>(course.constData());
            auto *cubit = new CourseUpdatingCubit(
                updated, assembly.coursesRepository(), map.value(QStringLiteral("updateTests")).toBool(),
                map.value(QStringLiteral("updateMultiCases")).toBool(),
                map.value(QStringLiteral("updatePractice")).toBool(),
                // By its own name: whatever was pushed above it stays.
                [&router, name] { router.popNamed(name); }, &route);
            closeWhenLeaving(route, cubit);
            return Page{coursesView("CourseDownloadingPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
        });

    // Wrapped as a plain QObject pointer, the form in which QML takes an object property; the
    // builders below each keep a copy of this variant.
    const QVariant routerProperty = QVariant::fromValue<QObject *>(&router);
    pages.registerPage(QStringLiteral("/need_update_application_dialog"), [](const QVariant &, Route &) {
        return Page{dialogView("NeedUpdateApplicationDialog.qml"), {}};
    });
    // These spellings must match the route names the dialogs are pushed by. Each builder captures
    // its finished URL by value, since the loop variables are gone by the time a page is built.
    for (const auto &[name, file] : {std::pair{"/confirm_course_update_dialog", "ConfirmCourseUpdateDialog.qml"},
                                     std::pair{"/sync_progress_offer_dialog", "SyncProgressOfferDialog.qml"},
                                     std::pair{"/discard_unsent_progress_dialog", "DiscardUnsentProgressDialog.qml"},
                                     std::pair{"/foreign_progress_dialog", "ForeignProgressDialog.qml"}}) {
        pages.registerPage(QString::fromLatin1(name),
                           [routerProperty, view = dialogView(file)](const QVariant &, Route &) {
                               return Page{view, {{QStringLiteral("router"), routerProperty}}};
                           });
    }
    // The argument is the course name pushed by askAboutDamagedCourse, which understands the
    // results "download" and "remove".
    pages.registerPage(QStringLiteral("/damaged_course_dialog"), [routerProperty](const QVariant &arguments, Route &) {
        return Page{dialogView("DamagedCourseDialog.qml"),
                    {{QStringLiteral("router"), routerProperty}, {QStringLiteral("courseName"), arguments.toString()}}};
    });
    pages.registerPage(QStringLiteral("/push_offer_dialog"), [routerProperty](const QVariant &arguments, Route &) {
        // Without a text of its own the dialog says why notifications help.
        const QString text = arguments.metaType() == QMetaType::fromType<QString>() ? arguments.toString() : QString();
        return Page{dialogView("PushOfferDialog.qml"),
                    {{QStringLiteral("router"), routerProperty}, {QStringLiteral("text"), text}}};
    });
}

} // namespace tavrimo

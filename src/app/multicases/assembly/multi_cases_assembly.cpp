/*
 * Builds the home tab's page and registers the page factories of the case routes. A factory
 * unpacks the route's argument, creates the screen's cubit where it has one, and returns a Page
 * with the QML file and its properties. The cubits share one navigation object, whose pushes lead
 * back to the factories registered here. The exam and results pages also share one exam
 * repository. The routes have to be registered before the first of them is opened.
 */
#include "multicases/assembly/multi_cases_assembly.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "common/async/run_detached.h"
#include "multicases/assembly/multi_cases_route_names.h"
#include "multicases/screens/case/multi_case_exam_cubit.h"
#include "multicases/screens/case/multi_case_learn_cubit.h"
#include "multicases/screens/case/multi_case_results_cubit.h"
#include "multicases/screens/case/multi_case_select_mode_cubit.h"
#include "multicases/screens/lists/multi_case_search_cubit.h"
#include "multicases/screens/lists/multi_cases_cubit.h"
#include "multicases/screens/lists/multi_cases_home_cubit.h"
#include "multicases/screens/lists/multi_cases_home_holders.h"
#include "multicases/screens/lists/multi_cases_home_large_cubit.h"

namespace tavrimo {

namespace {

QUrl caseView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Cases/screens/case/") + QLatin1StringView(file));
}

QUrl listView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Cases/screens/lists/") + QLatin1StringView(file));
}

// The QML pages built here and in listHolderPage receive their cubit under the same property name,
// "cubit", so a renamed property must change in both helpers and in the pages.
Page caseHolderPage(const char *file, QObject *cubit)
{
    return Page{caseView(file), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

Page listHolderPage(const char *file, QObject *cubit)
{
    return Page{listView(file), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

} // namespace

// The navigation is built from m_dependencies, not from the parameter. This works because the
// class declares m_dependencies before m_navigation, and members are initialised in that order.
MultiCasesAssembly::MultiCasesAssembly(Dependencies dependencies)
    : m_dependencies(dependencies),
      m_navigation(m_dependencies.router, m_dependencies.offerCourseUpdate)
{
}

Page MultiCasesAssembly::casesTab(const CourseId &courseId, QObject *owner)
{
    const Dependencies &d = m_dependencies;
    MultiCasesNavigation &navigation = m_navigation;
    // The course id is captured by copy because the caller's reference may end before a factory
    // runs. The dependencies and the navigation are captured by reference to members, so the
    // assembly must outlive the holders.
    const auto services = [&d, &navigation, courseId] {
        return MultiCasesHomeServices{courseId,
                                      WatchAllMultiCasesProgressInteractor(d.progress),
                                      OnMultiCasesUpdateInteractor(d.content),
                                      d.content,
                                      d.favorites,
                                      d.coursesRepository,
                                      navigation};
    };
    // The holders get two factories rather than two cubits, and each call of a factory assembles
    // its own set of services. The large variant also takes the choices it is to start with.
    auto *page =
        new MultiCasesHomeHolders({[services](QObject *parent) { return new MultiCasesHomeCubit(services(), parent); },
                                   [services](MultiCasesHomeLargeChoices choices, QObject *parent) {
                                       return new MultiCasesHomeLargeCubit(services(), std::move(choices), parent);
                                   }},
                                  owner);
    return Page{listView("MultiCasesHomePage.qml"), {{QStringLiteral("page"), QVariant::fromValue<QObject *>(page)}}};
}

// The lambdas keep references to this object's members, so the assembly must neither move nor go
// while the registry can still call them.
void MultiCasesAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    const Dependencies &d = m_dependencies;
    TaskExamRepository &exam = m_taskExam;
    MultiCasesNavigation &navigation = m_navigation;

    pages.registerPage(multi_cases_routes::list, [&d, &navigation](const QVariant &arguments, Route &route) {
        // QVariant::value gives a default-constructed id when the argument is of another type, so
        // a wrong argument raises no error here.
        auto *cubit = new MultiCasesCubit(arguments.value<MultiCasesTopicId>(),
                                          {ViewMultiCasesInTopicInteractor(d.content),
                                           GetMultiCasesTopicInfoInteractor(d.content),
                                           WatchAllMultiCasesProgressInteractor(d.progress)},
                                          d.favorites, navigation, &route);
        // Detached, because a factory must return its page at once and cannot wait for the opening
        // work to finish.
        runDetached(cubit->onOpenPage(), QStringLiteral("case list of a topic"));
        return listHolderPage("MultiCasesPage.qml", cubit);
    });
    // The argument is ignored: openSearch pushes this route without one.
    pages.registerPage(multi_cases_routes::search, [&d, &navigation](const QVariant &, Route &route) {
        return listHolderPage("MultiCaseSearchPage.qml",
                              new MultiCaseSearchCubit({d.search, d.favorites, d.courses}, navigation, &route));
    });
    // The case info that arrives here is the same type the learn and exam routes take, so the
    // chosen mode can be opened with it directly.
    pages.registerPage(multi_cases_routes::selectMode, [&d, &navigation](const QVariant &arguments, Route &route) {
        return caseHolderPage("MultiCaseSelectModeDialog.qml",
                              new MultiCaseSelectModeCubit(arguments.value<MultiCaseInfo>(),
                                                           GetMultiCaseBestExamResultInteractor(d.progress), navigation,
                                                           &route));
    });
    // This cubit is handed neither the running exam nor the user's progress, unlike the exam's.
    pages.registerPage(multi_cases_routes::learn, [&d, &navigation](const QVariant &arguments, Route &route) {
        return caseHolderPage(
            "MultiCaseLearnPage.qml",
            new MultiCaseLearnCubit(arguments.value<MultiCaseInfo>(), d.favorites, navigation, &route));
    });
    pages.registerPage(multi_cases_routes::exam, [&d, &exam, &navigation](const QVariant &arguments, Route &route) {
        // The three interactors work on the same exam repository, so a started exam, its current
        // state and its answers stay one and the same.
        auto *cubit = new MultiCaseExamCubit(arguments.value<MultiCaseInfo>(),
                                             {StartTaskExamInteractor(exam, d.random), CurrentExamStateInteractor(exam),
                                              AskTaskExamQuestionInteractor(exam, d.progress)},
                                             d.favorites, navigation, &route);
        // An exam with answers to lose asks before its page goes.
        const auto followLeaving = [cubit, &route] { route.setPopsOnBackAction(!cubit->asksBeforeLeaving()); };
        // Called once by hand, since the signal reports later changes and the route needs the
        // right setting from the start.
        followLeaving();
        // With the route as context the connection ends when either the cubit or the route is
        // destroyed, so the captured references are not used after that.
        QObject::connect(cubit, &MultiCaseExamCubit::latestStateChanged, &route, followLeaving);
        // When the route refuses a back action, the cubit's leave takes over; without this
        // connection the refused action would have no effect on the exam.
        QObject::connect(&route, &Route::backActionRefused, cubit, &MultiCaseExamCubit::leave);
        return caseHolderPage("MultiCaseExamPage.qml", cubit);
    });
    pages.registerPage(multi_cases_routes::results, [&d, &exam, &navigation](const QVariant &arguments, Route &route) {
        // Reads the repository the exam page wrote to, which is how the results find the exam just
        // taken. The medal calculation and the cubit both get this interactor.
        const CurrentExamStateInteractor current(exam);
        return caseHolderPage("MultiCaseResultsPage.qml",
                              new MultiCaseResultsCubit(CalcMultiCaseMedalInteractor(d.progress, d.courses, current),
                                                        current, d.favorites, arguments.value<MultiCaseId>(),
                                                        navigation, &route));
    });
    pages.registerPage(multi_cases_routes::image, [](const QVariant &arguments, Route &route) {
        // The order is the one openImage packs: source first, then hero tag. A list that is too
        // short gives invalid values instead of failing.
        const QVariantList sourceAndTag = arguments.toList();
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Kit/rich_text/ZoomImagePage.qml")),
                    {{QStringLiteral("imageProvider"), sourceAndTag.value(0)},
                     {QStringLiteral("heroTag"), sourceAndTag.value(1)},
                     {QStringLiteral("route"), QVariant::fromValue<QObject *>(&route)}}};
    });
    // Made once and captured by value, so the two factories below hold the router's pointer and
    // not a reference to the dependencies.
    const QVariant routerProperty = QVariant::fromValue<QObject *>(&d.router);
    // The argument goes to the page unconverted, as the text openExplanation pushed.
    pages.registerPage(multi_cases_routes::explanation, [routerProperty](const QVariant &arguments, Route &) {
        return Page{caseView("MultiCaseExplanationPage.qml"),
                    {{QStringLiteral("router"), routerProperty}, {QStringLiteral("explanation"), arguments}}};
    });
    // confirmLeavingExam pushes this route and reads the page's result as yes or no.
    pages.registerPage(multi_cases_routes::leaveExam, [routerProperty](const QVariant &, Route &) {
        return Page{caseView("MultiCaseExamLeaveDialog.qml"), {{QStringLiteral("router"), routerProperty}}};
    });
}

} // namespace tavrimo

/*
 * Builds the home page of a course for its route. The factory reads the course id from the
 * argument, and createHomePage joins the page's bloc, ready trigger, streak button and tab
 * builders into one HomePage object. The tabs are passed as functions, so no tab content is
 * created here. Once the route starts leaving, the page is closed.
 */
#include "courses/assembly/home/home_assembly.h"

#include "app/lifecycle/deep_link_handler.h"
#include "app/routing/app_router.h"
#include "app/routing/app_routes.h"
#include "app/routing/page_factory_registry.h"
#include "courses/screens/home/home_page.h"
#include "courses/screens/home/load_available_pages_interactor.h"
#include "courses/screens/home/modes_list_cubit.h"

namespace tavrimo {

namespace {

QUrl homeView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/home/") + QLatin1StringView(file));
}

HomeTabBuilder tabOf(const HomeAssembly::TabPage &page, const CourseId &courseId)
{
    // The builder runs later than this call, so it copies both the page function and the course
    // id.
    return [page, courseId](QObject *owner) {
        Page built = page(courseId, owner);
        return HomeTab{std::move(built.view), std::move(built.properties)};
    };
}

} // namespace

// m_navigation reads from m_dependencies because the parameter is already moved from. This relies
// on m_dependencies being declared first in the class.
HomeAssembly::HomeAssembly(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_navigation(m_dependencies.startQuiz, m_dependencies.openExamStatistics)
{
}

QUrl HomeAssembly::homePageView()
{
    return homeView("HomePageView.qml");
}

void HomeAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    pages.registerPage(app_routes::home, [this](const QVariant &arguments, Route &route) {
        return createHomePage(arguments.value<CourseId>(), route);
    });
}

Page HomeAssembly::createHomePage(CourseId courseId, Route &route)
{
    auto *bloc = new HomePageBloc(std::make_unique<LoadAvailablePagesInteractor>(m_dependencies.courses));
    auto *readyTrigger = new OnAppReadyTriggerCubit(readyActions(), m_dependencies.crashReporter);
    auto *page =
        new HomePage(courseId, tabsOf(courseId), bloc, readyTrigger, m_dependencies.streakButton(route), &route);
    // The page's constructor takes both objects, so they exist before it and get their parent
    // afterwards; from here they are deleted with the page.
    bloc->setParent(page);
    readyTrigger->setParent(page);
    QObject::connect(&route, &Route::poppingChanged, page, [&route, page] {
        if (route.popping())
            page->close();
    });
    return Page{homePageView(), {{QStringLiteral("home"), QVariant::fromValue<QObject *>(page)}}};
}

HomeTabBuilders HomeAssembly::tabsOf(const CourseId &courseId)
{
    HomeNavigation *navigation = &m_navigation;
    // The order is tests, modes, practice, cases, profile. The modes builder keeps a pointer to
    // m_navigation, so the assembly must outlive it.
    return {tabOf(m_dependencies.testsTab, courseId),
            [navigation, courseId](QObject *owner) {
                auto *cubit = new ModesListCubit(*navigation, courseId, owner);
                return HomeTab{homeView("ModesListPage.qml"),
                               {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
            },
            tabOf(m_dependencies.practiceTab, courseId), tabOf(m_dependencies.casesTab, courseId),
            tabOf(m_dependencies.profileTab, courseId)};
}

OnAppReadyTriggerCubit::Actions HomeAssembly::readyActions()
{
    // The hint's action shares ownership of the interactor through its copied pointer, while
    // deepLinks is just referenced and must outlive the actions.
    return {m_dependencies.syncOffer,
            [tooltips = m_dependencies.tooltips] { return tooltips->run(TavrimoTooltip::startupChangeCourse); },
            [&deepLinks = m_dependencies.deepLinks] { deepLinks.enableNavigation(); }};
}

} // namespace tavrimo

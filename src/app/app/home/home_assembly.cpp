/*
 * Puts the home page together: its tab builders, its bloc, the actions to run once the app is
 * ready, and the QML view. Tabs are not built here but through stored functions that the page
 * calls with an owner. registerHomePage() ties all this to the "/home" route, so the assembly must
 * outlive both the registry entry and the pages made from it.
 */
#include "app/home/home_assembly.h"

#include "app/lifecycle/deep_link_handler.h"
#include "app/routing/core_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/services/app_services.h"
#include "app/services/progress_sync_assembly.h"
#include "app/sync/sync_assembly.h"
#include "screens/home/home_page.h"
#include "screens/home/load_available_pages_interactor.h"
#include "screens/home/modes_list_cubit.h"

namespace tavrimo {

namespace {

QUrl homeView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/screens/home/") + QLatin1StringView(file));
}

} // namespace

HomeAssembly::HomeAssembly(Dependencies dependencies) : m_dependencies(dependencies) {}

QUrl HomeAssembly::homePageView()
{
    return homeView("HomePageView.qml");
}

Page HomeAssembly::createHomePage(CourseId courseId, Route &route)
{
    // Wraps a member factory so that the page need only supply the owner. The course id is copied,
    // but the assembly is kept as a pointer.
    const auto tab = [this, courseId](HomeTab (HomeAssembly::*factory)(CourseId, QObject *)) {
        return [this, courseId, factory](QObject *owner) { return (this->*factory)(courseId, owner); };
    };
    // The order is fixed by the fields of HomeTabBuilders: all five have the same type, so a swap
    // would compile and show the wrong tab.
    HomeTabBuilders builders{tab(&HomeAssembly::createTestsPage), tab(&HomeAssembly::createModesPage),
                             tab(&HomeAssembly::createPracticePage), tab(&HomeAssembly::createMultiCasesPage),
                             tab(&HomeAssembly::createProfilePage)};
    auto *bloc = new HomePageBloc(createLoadAvailablePagesInteractor());
    auto *readyTrigger = new OnAppReadyTriggerCubit(readyActions(), m_dependencies.crashReporter);
    auto *page = new HomePage(courseId, std::move(builders), bloc, readyTrigger, &route);
    // The page takes both objects in its constructor, so they exist before it and get their parent
    // afterwards; from here they are deleted with the page.
    bloc->setParent(page);
    readyTrigger->setParent(page);
    // The page is the context object, so the connection ends when it is destroyed and the lambda
    // can't reach a dead page.
    QObject::connect(&route, &Route::poppingChanged, page, [&route, page] {
        if (route.popping())
            page->close();
    });
    // Stored as a plain QObject pointer under the name "home", by which the view finds it.
    return Page{homePageView(), {{QStringLiteral("home"), QVariant::fromValue<QObject *>(page)}}};
}

std::unique_ptr<LoadAvailablePagesInteractor> HomeAssembly::createLoadAvailablePagesInteractor()
{
    return std::make_unique<LoadAvailablePagesInteractor>(m_dependencies.app.coursesRepository());
}

OnAppReadyTriggerCubit::Actions HomeAssembly::readyActions()
{
    // The positions matter: first the sync offer, then the hints, then the deep links. The last
    // captures the handler by reference, so the handler must outlive the page.
    return {syncOfferThrough(m_dependencies.app.progressSync(), m_dependencies.coreRouter),
            // No one-time hints are shown until the hint work exists.
            []() -> QCoro::Task<> { co_return; },
            [&deepLinks = m_dependencies.deepLinks] { deepLinks.enableNavigation(); }};
}

HomeTab HomeAssembly::createModesPage(CourseId, QObject *owner)
{
    // The owner becomes the cubit's parent and so decides how long it lives.
    auto *cubit = new ModesListCubit(m_dependencies.navigation, owner);
    return {homeView("ModesListPage.qml"), {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
}

// A placeholder needs neither the course nor an owner, but the signature must match the other tab
// factories to fit the builder list.
HomeTab HomeAssembly::createPracticePage(CourseId, QObject *)
{
    return homeTabPlaceholder(QStringLiteral("Практика"));
}

HomeTab HomeAssembly::createMultiCasesPage(CourseId, QObject *)
{
    return homeTabPlaceholder(QStringLiteral("Задачи"));
}

HomeTab homeTabPlaceholder(const QString &title)
{
    // Only a title is passed, so no object has to be owned.
    return {homeView("HomeTabPlaceholder.qml"), {{QStringLiteral("title"), title}}};
}

void registerHomePage(PageFactoryRegistry &pages, HomeAssembly &home)
{
    pages.registerPage(QStringLiteral("/home"), [&home](const QVariant &arguments, Route &route) {
        // value() gives a default CourseId if the arguments can't be converted to one.
        return home.createHomePage(arguments.value<CourseId>(), route);
    });
}

} // namespace tavrimo

#include "account/assembly/account_routes.h"
#include "app/lifecycle/deep_link_handler.h"
#include "app/routing/app_router.h"
#include "app/routing/core_router_impl.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/page_opener.h"
#include "app/routing/route_generator.h"
#include "app/services/app_services.h"
#include "app/startup/app_features.h"
#include "app/startup/app_route_tables.h"
#include "app/startup/recording_platform.h"
#include "data/web/trusted_roots.h"
#include "engine/lifecycle.h"
#include "streak/assembly/streak_router_impl.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;

// The features wired over real services and a real router, as the root view wires them.
class AppFeaturesTest : public ::testing::Test {
protected:
    AppFeaturesTest() { testing_support::await(services.init()); }

    std::unique_ptr<Route> route(const RouteSettings &settings) const { return routes.generateRoute(settings); }

    QTemporaryDir documents;
    testing_support::RecordingPlatform platform{documents.path()};
    StaticConfig config{.practiceKey = QByteArray(64, '\x5a')};
    FakeCrashReporter crashReporter;
    const TrustedRoots trustedRoots{QSslConfiguration::defaultConfiguration()};
    AppServices services{config, platform, crashReporter, trustedRoots};
    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    CoreRouterImpl coreRouter{router};
    std::shared_ptr<StreakRouterImpl> streakRouter =
        std::make_shared<StreakRouterImpl>(router, pageOpener(router, account_routes::login));
    DeepLinkHandler deepLinks{*streakRouter};
    QuizRouterImpl::RouteFactory routeFactory = [this](const RouteSettings &settings) { return route(settings); };
    std::shared_ptr<QuizRouter> quizRouter =
        std::make_shared<QuizRouterImpl>(*router.navigator(), routeFactory, streakRouter);
};

// Each route of the tables has exactly one builder: no two features claim one name (a second registration
// throws), and a row without a page would be the error page. The root registers two rows itself.
TEST_F(AppFeaturesTest, EveryRouteOfTheTablesHasExactlyOneBuilder)
{
    AppFeatures features{{.services = services,
                          .crashReporter = crashReporter,
                          .router = router,
                          .coreRouter = coreRouter,
                          .deepLinks = deepLinks,
                          .streakRouter = *streakRouter,
                          .quizRouter = quizRouter,
                          .routes = routeFactory}};
    ASSERT_NO_THROW(features.registerRoutes(pages));

    for (const RouteTable &table : appRouteTables()) {
        for (const RouteRow &row : table) {
            if (row.name != app_routes::start && row.name != app_routes::zoomImage)
                EXPECT_NE(pages.find(row.name), nullptr) << row.name.data();
        }
    }
    EXPECT_TRUE(pages.sectionPage());
    EXPECT_TRUE(pages.courseLoadingPage());
}

// The account's table with its pages: its names make routes that keep their name (the back stack finds them
// by it) and build their page from the argument; a map without both of its texts is refused.
TEST_F(AppFeaturesTest, TheAccountTableAnswersItsNamesAndRefusesBrokenArguments)
{
    AppFeatures features{{.services = services,
                          .crashReporter = crashReporter,
                          .router = router,
                          .coreRouter = coreRouter,
                          .deepLinks = deepLinks,
                          .streakRouter = *streakRouter,
                          .quizRouter = quizRouter,
                          .routes = routeFactory}};
    features.registerRoutes(pages);
    const QVariantMap credentials{{"email", "doctor@example.ru"}, {"password", "secret-1"}};
    const QVariantMap reset{{"email", "doctor@example.ru"}, {"token", "t"}};
    const QVariantMap emailOnly{{"email", "doctor@example.ru"}};
    struct Case {
        QLatin1StringView name;
        QVariant argument;
        enum { made, refused } outcome;
    };
    const QList<Case> cases{
        {account_routes::login, {}, Case::made},
        {account_routes::registration, {}, Case::made},
        {account_routes::verifyEmail, credentials, Case::made},
        {account_routes::verifyEmail, emailOnly, Case::refused},
        {account_routes::restorePasswordCode, "doctor@example.ru", Case::made},
        {account_routes::restorePasswordCode, 5, Case::refused},
        {account_routes::restorePasswordNewPassword, reset, Case::made},
        {account_routes::restorePasswordNewPassword, credentials, Case::refused},
        {account_routes::maximumDevicesDialog, 3, Case::made},
        {account_routes::dropLoggedDevices, credentials, Case::made},
        {account_routes::dropLoggedDevices, emailOnly, Case::refused},
        {account_routes::editProfile, {}, Case::made},
        {account_routes::confirmRemovalDialog, {}, Case::made},
    };
    for (const Case &c : cases) {
        const RouteSettings settings{c.name, c.argument};
        switch (c.outcome) {
        case Case::made: {
            const std::unique_ptr<Route> made = routes.createRoute(settings);
            EXPECT_EQ(made->name(), settings.name);
            made->buildPage();
            EXPECT_TRUE(made->view().toString().startsWith(u"qrc:/Tavrimo/Account/")) << c.name.data();
            break;
        }
        case Case::refused:
            EXPECT_THROW(routes.createRoute(settings), std::invalid_argument) << c.name.data();
            break;
        }
    }
}

} // namespace

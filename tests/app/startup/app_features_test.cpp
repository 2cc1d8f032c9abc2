#include "account/assembly/account_routes.h"
#include "app/lifecycle/deep_link_handler.h"
#include "app/routing/app_router.h"
#include "app/routing/core_router_impl.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/services/app_services.h"
#include "app/startup/app_features.h"
#include "app/startup/app_route_tables.h"
#include "app/startup/feature_openers.h"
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

    std::unique_ptr<AppFeatures> makeFeatures()
    {
        return std::make_unique<AppFeatures>(AppFeatures::Dependencies{.services = services,
                                                                       .crashReporter = crashReporter,
                                                                       .router = router,
                                                                       .coreRouter = coreRouter,
                                                                       .deepLinks = deepLinks,
                                                                       .streakRouter = *streakRouter,
                                                                       .quizRouter = quizRouter,
                                                                       .routes = routeFactory,
                                                                       .openers = openers});
    }

    // Opens a page through `open` over the start route, expects the navigator to build the page of `route`, and
    // answers it with true.
    template <typename Open>
    void expectOpens(const char *route, Open open)
    {
        SCOPED_TRACE(route);
        const QString name = QString::fromLatin1(route);
        pages.registerPage(name, [this, name](const QVariant &, Route &) {
            built.append(name);
            return Page{};
        });
        if (router.navigator()->stack().empty())
            router.openInitialRoute();
        built.clear();
        auto opened = open();
        EXPECT_EQ(built, QStringList{name});
        router.back(true);
        EXPECT_EQ(QVariant(testing_support::await(std::move(opened))), QVariant(true));
    }

    QStringList built;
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
    const FeatureOpeners openers = featureOpeners(router);
    std::shared_ptr<StreakRouterImpl> streakRouter = std::make_shared<StreakRouterImpl>(router, openers.login);
    DeepLinkHandler deepLinks{*streakRouter};
    QuizRouterImpl::RouteFactory routeFactory = [this](const RouteSettings &settings) { return route(settings); };
    std::shared_ptr<QuizRouter> quizRouter =
        std::make_shared<QuizRouterImpl>(*router.navigator(), routeFactory, streakRouter);
};

// Each route of the tables has exactly one builder: no two features claim one name (a second registration
// throws), and a row without a page would be the error page. The root registers two rows itself.
TEST_F(AppFeaturesTest, EveryRouteOfTheTablesHasExactlyOneBuilder)
{
    const std::unique_ptr<AppFeatures> features = makeFeatures();
    ASSERT_NO_THROW(features->registerRoutes(pages));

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
    const std::unique_ptr<AppFeatures> features = makeFeatures();
    features->registerRoutes(pages);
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

// Each page a feature opens from another's table is that owner's page: an opener filled with another route name
// (the quiz's exit confirmation opening the finish-exam one) would ask the person something else.
TEST_F(AppFeaturesTest, EachFeatureOpenerOpensItsOwnersPage)
{
    const struct {
        OpenPage FeatureOpeners::*opener;
        const char *route;
    } cases[] = {
        {&FeatureOpeners::login, "/login"},
        {&FeatureOpeners::registration, "/registration"},
        {&FeatureOpeners::editProfile, "/editProfile"},
        {&FeatureOpeners::examStatistics, "/exam_statistics"},
        {&FeatureOpeners::quizExitConfirmation, "/confirm_quiz_exit"},
        {&FeatureOpeners::finishExamConfirmation, "/finish_exam_confirmation"},
        {&FeatureOpeners::entranceBlockedDialog, "/streak/entrance_blocked_dialog"},
        {&FeatureOpeners::pushOfferDialog, "/push_offer_dialog"},
    };
    for (const auto &c : cases)
        expectOpens(c.route, [&] { return (openers.*c.opener)({}); });
}

// The practice quiz asks its exit and finish through the quiz engine's own dialogs, each the one it means.
TEST_F(AppFeaturesTest, ThePracticeQuizAsksItsExitAndFinishThroughTheQuizDialogs)
{
    const std::unique_ptr<AppFeatures> features = makeFeatures();
    PracticeRouter &practice = features->practice().practiceRouter();
    expectOpens("/confirm_quiz_exit", [&] { return practice.confirmQuizExit(); });
    expectOpens("/finish_exam_confirmation", [&] { return practice.confirmQuizFinish(3, 10); });
}

} // namespace

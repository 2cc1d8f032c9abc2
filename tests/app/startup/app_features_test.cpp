#include "app/lifecycle/deep_link_handler.h"
#include "app/routing/app_router.h"
#include "app/routing/core_router_impl.h"
#include "app/routing/page_factory_registry.h"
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
    std::shared_ptr<StreakRouterImpl> streakRouter = std::make_shared<StreakRouterImpl>(router);
    DeepLinkHandler deepLinks{*streakRouter};
    QuizRouterImpl::RouteFactory routeFactory = [this](const RouteSettings &settings) { return route(settings); };
    std::shared_ptr<QuizRouter> quizRouter =
        std::make_shared<QuizRouterImpl>(*router.navigator(), routeFactory, streakRouter);
};

// Each page the application opens by name has its builder, and no two features claim one name (a second
// registration throws).
TEST_F(AppFeaturesTest, EveryPageOfTheFeaturesHasExactlyOneBuilder)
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

    for (const char *name : {"/courses",
                             "/course_updating_page",
                             "/need_update_application_dialog",
                             "/confirm_course_update_dialog",
                             "/push_offer_dialog",
                             "/sync_progress_settings_page",
                             "/sync_progress_offer_dialog",
                             "/discard_unsent_progress_dialog",
                             "/foreign_progress_dialog",
                             "/home",
                             "/learn_questions",
                             "/search_questions",
                             "/pack_search_questions",
                             "/remove_course_confirmation_dialog",
                             "/remove_course_progress_dialog",
                             "/select_app_appearance_dialog",
                             "/quiz",
                             "/quiz_results",
                             "/detailed_quiz_results",
                             "/end_quiz_dialog",
                             "/confirm_quiz_exit",
                             "/finish_exam_confirmation",
                             "/empty_mistakes_dialog",
                             "/progress_not_saved_dialog",
                             "/quiz_not_restored_dialog",
                             "/empty_completed_packs_dialog",
                             "/insufficient_questions_dialog",
                             "/select_exam_for_passed_question_packs_params",
                             "/choice_questions_count/short_exam",
                             "/choice_questions_count/mistakes",
                             "/choice_questions_count/favorites",
                             "/choice_sprint_time",
                             "/streak",
                             "/streak/day_finished",
                             "/streak/calendar",
                             "/streak/streak_status_dialog",
                             "/streak/correction_work_dialog",
                             "/streak/entrance_blocked_dialog",
                             "/streak/disable_steak_access_dialog",
                             "/multicases_list",
                             "/multicases_search",
                             "/multicases_learn",
                             "/multicases_exam",
                             "/multicases_exam/results",
                             "/multicases_image",
                             "/multicases_question_explanation",
                             "/multicase_select_mode_dialog",
                             "/exam_statistics",
                             "/clear_exam_statistics_dialog",
                             "/failed_sync_exam_attempt_dialog",
                             "tooltip_dialog",
                             "/notifications_page",
                             "/set_reminder_dialog",
                             "/too_many_reminders_dialog",
                             "/notifications_sync_failed_dialog",
                             "/on_boarding_page",
                             "/practice/document_viewer",
                             "/practice/articles_viewer",
                             "/practice/external_link_confirm_dialog",
                             "/practice/official_document_hint_dialog",
                             "/practice/tavrimo_preparation_hint_dialog"})
        EXPECT_NE(pages.find(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(pages.sectionPage());
    EXPECT_TRUE(pages.courseLoadingPage());
}

// A row without a page is the error page: every row of the tables has one, but the two the root
// registers itself.
TEST_F(AppFeaturesTest, EveryRouteOfTheTablesHasAPage)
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

    for (const RouteTable &table : appRouteTables()) {
        for (const RouteRow &row : table) {
            if (row.name != app_routes::start && row.name != app_routes::zoomImage)
                EXPECT_NE(pages.find(row.name), nullptr) << row.name.data();
        }
    }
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
        const char *name;
        QVariant argument;
        enum { made, refused } outcome;
    };
    const QList<Case> cases{
        {"/login", {}, Case::made},
        {"/registration", {}, Case::made},
        {"/verifyEmail", credentials, Case::made},
        {"/verifyEmail", emailOnly, Case::refused},
        {"/restorePassword/confirmEmail", "doctor@example.ru", Case::made},
        {"/restorePassword/confirmEmail", 5, Case::refused},
        {"/restorePassword/updatePass", reset, Case::made},
        {"/restorePassword/updatePass", credentials, Case::refused},
        {"/maximumLoggedDevicesReachedDialog", 3, Case::made},
        {"/dropLoggedDevices", credentials, Case::made},
        {"/dropLoggedDevices", emailOnly, Case::refused},
        {"/editProfile", {}, Case::made},
        {"/confirmProfileRemoving", {}, Case::made},
    };
    for (const Case &c : cases) {
        const RouteSettings settings{QString::fromLatin1(c.name), c.argument};
        switch (c.outcome) {
        case Case::made: {
            const std::unique_ptr<Route> made = routes.createRoute(settings);
            EXPECT_EQ(made->name(), settings.name);
            made->buildPage();
            EXPECT_TRUE(made->view().toString().startsWith(u"qrc:/Tavrimo/Account/")) << c.name;
            break;
        }
        case Case::refused:
            EXPECT_THROW(routes.createRoute(settings), std::invalid_argument) << c.name;
            break;
        }
    }
}

} // namespace

#include "navigation_fixture.h"

#include <algorithm>
#include <cctype>

namespace navigation_testing {
namespace {

using tavrimo::Route;
using tavrimo::RouteSettings;

class FakeFeatureRoutes : public tavrimo::FeatureRouteGenerator {
public:
    FakeFeatureRoutes(QString known, QStringList &asked) : m_known(std::move(known)), m_asked(asked) {}

    std::unique_ptr<Route> generateRoute(const RouteSettings &settings) override
    {
        m_asked << m_known;
        if (settings.name == u"/explode")
            throw std::runtime_error("broken feature");
        if (settings.name != m_known)
            return nullptr;
        return std::make_unique<Route>(Route::Kind::Push, settings, [](Route &) { return tavrimo::Page{}; });
    }

private:
    QString m_known;
    QStringList &m_asked;
};

class RouteGeneratorTest : public NavigationFixture {
protected:
    std::unique_ptr<Route> generate(const QString &name, const QVariant &arguments = {})
    {
        return routes.generateRoute({name, arguments});
    }

    bool isErrorRoute(const Route &route) { return route.name().isEmpty() && route.kind() == Route::Kind::Push; }

    QStringList asked;
};

struct TableRow {
    const char *name;
    QVariant argument;
    Route::Kind kind;
    bool named;
    bool dismissible;
};

void PrintTo(const TableRow &row, std::ostream *out)
{
    *out << row.name;
}

class RouteTableTest : public RouteGeneratorTest, public ::testing::WithParamInterface<TableRow> {};

TEST_P(RouteTableTest, BuildsTheRouteOfItsKind)
{
    const TableRow &row = GetParam();

    const auto route = generate(QString::fromLatin1(row.name), row.argument);

    EXPECT_EQ(route->kind(), row.kind);
    EXPECT_EQ(route->name(), row.named ? QString::fromLatin1(row.name) : QString());
    EXPECT_EQ(route->barrierDismissible(), row.dismissible);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RouteTableTest,
    ::testing::Values(
        TableRow{"/", {}, Route::Kind::Push, true, false},
        TableRow{"/home", QVariant::fromValue(tavrimo::CourseId{"c"}), Route::Kind::CrossFade, true, false},
        TableRow{"/confirm_quiz_exit", {}, Route::Kind::Dialog, true, true},
        TableRow{"/choice_sprint_time", {}, Route::Kind::Sheet, true, true},
        TableRow{"/search_questions", QVariant::fromValue(tavrimo::CourseId{"c"}), Route::Kind::Search, true, false},
        TableRow{"/pack_search_questions", QVariant::fromValue(tavrimo::QuestionsPackId{3}), Route::Kind::Search, true,
                 false},
        TableRow{"/select_app_appearance_dialog", {}, Route::Kind::Dialog, false, true},
        TableRow{"/remove_course_confirmation_dialog", {}, Route::Kind::Dialog, false, true},
        TableRow{"/confirm_course_update_dialog", {}, Route::Kind::Dialog, true, true},
        TableRow{"/sync_progress_offer_dialog", {}, Route::Kind::Dialog, true, false},
        TableRow{"/need_update_application_dialog", {}, Route::Kind::Dialog, true, false},
        TableRow{"/course_updating_page", QVariantMap{}, Route::Kind::Push, true, false},
        TableRow{"/zoom_image", QVariantMap{}, Route::Kind::HeroDialog, true, false}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return "route" + name;
    });

TEST_F(RouteGeneratorTest, WrongArgumentsCheckedWhileMakingTheRouteFallBackToTheStartRoute)
{
    const std::vector<std::pair<const char *, QVariant>> wrong{
        {"/search_questions", QVariant::fromValue(tavrimo::QuestionsPackId{1})},
        {"/search_questions", QVariant()},
        {"/pack_search_questions", QVariant::fromValue(tavrimo::CourseId{"c"})},
        {"/course_updating_page", QVariant(QStringList{"course"})},
        {"/zoom_image", QVariant(7)},
    };
    for (const auto &[name, argument] : wrong) {
        const auto route = generate(QString::fromLatin1(name), argument);
        EXPECT_EQ(route->name(), QStringLiteral("/")) << name;
    }
}

TEST_F(RouteGeneratorTest, PagesReadTheirArgumentsOnlyWhenBuiltAndIgnoreUnwantedOnes)
{
    router.push(QStringLiteral("/quiz"), 42);
    router.push(QStringLiteral("/set_reminder_dialog"), 930);
    router.push(QStringLiteral("/home"), QStringLiteral("not a course"));

    EXPECT_FALSE(builtWith.value(QStringLiteral("/quiz")).isValid());
    EXPECT_FALSE(builtWith.value(QStringLiteral("/set_reminder_dialog")).isValid());
    EXPECT_EQ(builtWith.value(QStringLiteral("/home")), QStringLiteral("not a course"));

    router.push(QStringLiteral("/set_reminder_dialog"), QStringLiteral("09:30"));
    EXPECT_EQ(builtWith.value(QStringLiteral("/set_reminder_dialog")), QStringLiteral("09:30"));
}

TEST_F(RouteGeneratorTest, UnknownNamesGoToTheFeaturesInTheirOrder)
{
    // Registered out of order on purpose.
    routes.setFeatureGenerator(tavrimo::FeatureRoutes::practice,
                               std::make_unique<FakeFeatureRoutes>(QStringLiteral("/practice/list"), asked));
    routes.setFeatureGenerator(tavrimo::FeatureRoutes::auth,
                               std::make_unique<FakeFeatureRoutes>(QStringLiteral("/login"), asked));
    routes.setFeatureGenerator(tavrimo::FeatureRoutes::streak,
                               std::make_unique<FakeFeatureRoutes>(QStringLiteral("/streak"), asked));

    EXPECT_EQ(generate(QStringLiteral("/login"))->name(), QStringLiteral("/login"));
    EXPECT_EQ(generate(QStringLiteral("/practice/list"))->name(), QStringLiteral("/practice/list"));
    EXPECT_EQ(asked, (QStringList{"/login", "/login", "/streak", "/practice/list"}));
}

TEST_F(RouteGeneratorTest, NameNobodyKnowsGetsTheErrorPage)
{
    routes.setFeatureGenerator(tavrimo::FeatureRoutes::auth,
                               std::make_unique<FakeFeatureRoutes>(QStringLiteral("/login"), asked));

    const auto route = generate(QStringLiteral("/nowhere"));
    route->buildPage();

    EXPECT_TRUE(isErrorRoute(*route));
    EXPECT_EQ(route->view(), QUrl(QStringLiteral("qrc:/Tavrimo/Kit/navigation/ErrorPage.qml")));
}

TEST_F(RouteGeneratorTest, NamesAreComparedExactly)
{
    EXPECT_TRUE(isErrorRoute(*generate(QStringLiteral("/Quiz"))));
    EXPECT_TRUE(isErrorRoute(*generate(QStringLiteral("/quiz/"))));
}

TEST_F(RouteGeneratorTest, TableNameWithoutAPageYetFallsUnderTheUnknownNameRule)
{
    routes.setFeatureGenerator(tavrimo::FeatureRoutes::tooltips,
                               std::make_unique<FakeFeatureRoutes>(QStringLiteral("tooltip_dialog"), asked));

    EXPECT_TRUE(isErrorRoute(*generate(QStringLiteral("/learn_questions"))));
    EXPECT_EQ(asked, QStringList{"tooltip_dialog"});
}

TEST_F(RouteGeneratorTest, FeatureThatThrowsFallsBackToTheStartRoute)
{
    routes.setFeatureGenerator(tavrimo::FeatureRoutes::multiCases,
                               std::make_unique<FakeFeatureRoutes>(QStringLiteral("/multicases"), asked));

    EXPECT_EQ(generate(QStringLiteral("/explode"))->name(), QStringLiteral("/"));
}

} // namespace
} // namespace navigation_testing

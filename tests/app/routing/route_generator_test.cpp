/*
 * Turns route names and arguments into routes and checks the outcome: the kind, whether the name
 * is kept, the barrier, and the two fall-backs, to the start route and to the error page. Most
 * tests ask a generator for the route alone; those interested in what a page receives build it
 * too, or push through the router. Page builders note their argument in builtWith, whose value()
 * gives an invalid QVariant both for a page never built and for one built without an argument. Two
 * small feature tables are merged with the root's to show that tables combine and that clashing
 * names are refused.
 */
#include "navigation_fixture.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace navigation_testing {
namespace {

using namespace Qt::Literals::StringLiterals;
using tavrimo::Route;
using tavrimo::RouteBarrier;
using tavrimo::RouteName;
using tavrimo::RouteRow;
using tavrimo::RouteSettings;
namespace route_arguments = tavrimo::route_arguments;

// An invalid QVariant is not equal to 7, so a missing argument is refused just as 8 is.
bool isSeven(const QVariant &argument)
{
    return argument == QVariant(7);
}

// Two features' tables beside the root's.
const std::array casesRows{
    RouteRow{"/cases/page"_L1, Route::Kind::Push, route_arguments::checkedBy(isSeven)},
};
// Ignored argument, dropped name and blocking barrier are combined in one row, so that the merge
// test can read all three back from a single dialog.
const std::array accountRows{
    RouteRow{"/account/dialog"_L1, Route::Kind::Dialog, route_arguments::ignored, RouteName::dropped,
             RouteBarrier::blocking},
};

class RouteGeneratorTest : public NavigationFixture {
protected:
    // Makes the route without pushing it; the page stays unbuilt until the caller asks for
    // buildPage().
    std::unique_ptr<Route> generate(const QString &name, const QVariant &arguments = {})
    {
        return routes.generateRoute({name, arguments});
    }

    // The empty name alone would not tell the error route apart, since rows with a dropped name
    // give nameless routes as well. Those used here are dialogs, so the kind settles it.
    bool isErrorRoute(const Route &route) { return route.name().isEmpty() && route.kind() == Route::Kind::Push; }

    // A generator over the root's table and the two features' tables, their pages registered.
    tavrimo::RouteGenerator featureRoutes()
    {
        for (const QString name : {u"/cases/page"_s, u"/account/dialog"_s}) {
            // The builder runs long after its loop turn has ended, so it holds its own copy of the
            // name; a reference would dangle.
            pages.registerPage(name, [this, name](const QVariant &arguments, Route &) {
                builtWith[name] = arguments;
                return tavrimo::Page{};
            });
        }
        return tavrimo::RouteGenerator(pages, {tavrimo::app_routes::table(), casesRows, accountRows});
    }
};

struct TableRow {
    const char *name;
    QVariant argument;
    Route::Kind kind;
    // False for a row whose route comes out with an empty name.
    bool named;
    bool dismissible;
};

class RouteTableTest : public RouteGeneratorTest, public ::testing::WithParamInterface<TableRow> {};

TEST_P(RouteTableTest, BuildsTheRouteOfItsKind)
{
    const TableRow &row = GetParam();

    // The page itself is not built here, so a row passes or fails on the properties of the route
    // alone.
    const auto route = generate(QString::fromLatin1(row.name), row.argument);

    EXPECT_EQ(route->kind(), row.kind);
    EXPECT_EQ(route->name(), row.named ? QString::fromLatin1(row.name) : QString());
    EXPECT_EQ(route->barrierDismissible(), row.dismissible);
}

// The search, course updating and zoom rows need an argument of the right type, because a refused
// one would yield the start route: "/zoom_image" would then come back named "/" and not as a
// HeroDialog. An empty map is enough for the two rows that take a map.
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
        // GoogleTest accepts only letters, digits and underscores here, so "/zoom_image" becomes
        // "route_zoom_image" and "/" becomes "route_". The cast is needed because isalnum is
        // undefined for negative char values.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return "route" + name;
    });

TEST_F(RouteGeneratorTest, WrongArgumentsCheckedWhileMakingTheRouteFallBackToTheStartRoute)
{
    // The names are known and only the arguments are wrong: an id of another type, none at all, a
    // list or a number where a map is expected. That is why the start route is expected and not
    // the error page.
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
    // An argument of an unwanted type does not have one fate for every row: 42 and 930 never reach
    // their pages, while "/home" hands the string on unchanged, leaving its page to deal with it.
    router.push(QStringLiteral("/quiz"), 42);
    router.push(QStringLiteral("/set_reminder_dialog"), 930);
    router.push(QStringLiteral("/home"), QStringLiteral("not a course"));

    EXPECT_FALSE(builtWith.value(QStringLiteral("/quiz")).isValid());
    EXPECT_FALSE(builtWith.value(QStringLiteral("/set_reminder_dialog")).isValid());
    EXPECT_EQ(builtWith.value(QStringLiteral("/home")), QStringLiteral("not a course"));

    // A string does arrive, so it was the type of 930 that kept it from the page, not a dialog
    // that takes no argument.
    router.push(QStringLiteral("/set_reminder_dialog"), QStringLiteral("09:30"));
    EXPECT_EQ(builtWith.value(QStringLiteral("/set_reminder_dialog")), QStringLiteral("09:30"));
}

TEST_F(RouteGeneratorTest, FeatureTablesAreMergedWithTheRootTable)
{
    const tavrimo::RouteGenerator merged = featureRoutes();

    const auto casesPage = merged.generateRoute({u"/cases/page"_s, 7});
    const auto accountDialog = merged.generateRoute({u"/account/dialog"_s, 7});
    const auto start = merged.generateRoute({u"/"_s, {}});
    // No router takes part here, so the pages must be built by hand before builtWith can be
    // compared.
    casesPage->buildPage();
    accountDialog->buildPage();

    EXPECT_EQ(casesPage->kind(), Route::Kind::Push);
    EXPECT_EQ(casesPage->name(), u"/cases/page"_s);
    EXPECT_EQ(builtWith.value(u"/cases/page"_s), QVariant(7));
    EXPECT_EQ(accountDialog->kind(), Route::Kind::Dialog);
    EXPECT_TRUE(accountDialog->name().isEmpty());
    EXPECT_FALSE(accountDialog->barrierDismissible());
    // Since the page was built above, an invalid value means that the 7 passed in was ignored.
    EXPECT_FALSE(builtWith.value(u"/account/dialog"_s).isValid());
    EXPECT_EQ(start->name(), u"/"_s);
}

// The clash is found in the constructor, before any route is asked for, and a different kind does
// not excuse it. Feature against feature and feature against root are both tried; the last line
// holds the application's own tables to the same rule, so a new row there needs a name no other
// table has.
TEST_F(RouteGeneratorTest, ANameInTwoTablesIsRefusedAtStart)
{
    const std::array sameAsAFeature{RouteRow{"/cases/page"_L1, Route::Kind::Dialog, route_arguments::ignored}};
    const std::array sameAsTheRoot{RouteRow{"/zoom_image"_L1, Route::Kind::Push, route_arguments::ignored}};

    EXPECT_THROW(tavrimo::RouteGenerator(pages, {casesRows, accountRows, sameAsAFeature}), std::logic_error);
    EXPECT_THROW(tavrimo::RouteGenerator(pages, {tavrimo::app_routes::table(), sameAsTheRoot}), std::logic_error);
    EXPECT_NO_THROW(tavrimo::RouteGenerator(pages, tavrimo::appRouteTables()));
}

// An unknown name still yields a usable route whose page can be built, rather than a null pointer
// or an exception.
TEST_F(RouteGeneratorTest, NameNobodyKnowsGetsTheErrorPage)
{
    const auto route = generate(QStringLiteral("/nowhere"));
    route->buildPage();

    EXPECT_TRUE(isErrorRoute(*route));
    EXPECT_EQ(route->view(), QUrl(QStringLiteral("qrc:/Tavrimo/Kit/navigation/ErrorPage.qml")));
}

// Neither letter case nor a trailing slash is evened out: "/quiz" is a known name, its two
// variants are not.
TEST_F(RouteGeneratorTest, NamesAreComparedExactly)
{
    EXPECT_TRUE(isErrorRoute(*generate(QStringLiteral("/Quiz"))));
    EXPECT_TRUE(isErrorRoute(*generate(QStringLiteral("/quiz/"))));
}

// A row is not enough by itself. Without a registered page the name ends at the nameless error
// route, unlike a refused argument, which leads to the start route.
TEST_F(RouteGeneratorTest, TableNameWithoutAPageYetFallsUnderTheUnknownNameRule)
{
    EXPECT_TRUE(isErrorRoute(*generate(QStringLiteral("/learn_questions"))));
    EXPECT_TRUE(isErrorRoute(*generate(QStringLiteral("/login"))));
}

TEST_F(RouteGeneratorTest, ArgumentAFeatureRefusesFallsBackToTheStartRoute)
{
    const tavrimo::RouteGenerator merged = featureRoutes();

    EXPECT_EQ(merged.generateRoute({u"/cases/page"_s, 8})->name(), u"/"_s);
    EXPECT_EQ(merged.generateRoute({u"/cases/page"_s, {}})->name(), u"/"_s);
    // contains() is used because value() could not tell a page that was never built from one built
    // with no argument.
    EXPECT_FALSE(builtWith.contains(u"/cases/page"_s));
}

} // namespace
} // namespace navigation_testing

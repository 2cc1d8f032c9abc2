/*
 * Feeds routes straight to the back stack's observer calls, with no navigator involved, and checks
 * the names it keeps. Pushes and removals change the list, and a replacement is accepted only for
 * the last route.
 */
#include "app/routing/app_routing_back_stack.h"
#include "components/navigation/route.h"

#include <gtest/gtest.h>

namespace navigation_testing {
namespace {

using tavrimo::Route;

std::unique_ptr<Route> route(const char *name)
{
    // A null name leaves the settings empty, which makes the route unnamed.
    std::optional<tavrimo::RouteSettings> settings;
    if (name)
        settings = tavrimo::RouteSettings{QString::fromLatin1(name), {}};
    return std::make_unique<Route>(Route::Kind::Push, settings, [](Route &) { return tavrimo::Page{}; });
}

TEST(AppRoutingBackStackTest, ReplacingARouteThatIsNotLastFails)
{
    tavrimo::AppRoutingBackStack stack;
    auto home = route("/home");
    auto quiz = route("/quiz");
    auto results = route("/quiz_results");
    stack.didPush(*home, nullptr);
    stack.didPush(*quiz, home.get());

    // Caught by hand because the message is compared too. "/home" lies below "/quiz", so replacing
    // it must throw before FAIL() is reached.
    try {
        stack.didReplace(*results, *home);
        FAIL() << "replaced a route below the top";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "Replaced route is not last, this isn't supported yet.");
    }
}

TEST(AppRoutingBackStackTest, RemovalTakesTheLastEntryOfThatNameAndUnnamedRoutesMatchEachOther)
{
    tavrimo::AppRoutingBackStack stack;
    auto first = route(nullptr);
    auto quiz = route("/quiz");
    auto second = route(nullptr);
    auto otherQuiz = route("/quiz");
    for (Route *pushed : {first.get(), quiz.get(), second.get(), otherQuiz.get()})
        stack.didPush(*pushed, nullptr);

    stack.didRemove(*first, nullptr);
    stack.didRemove(*quiz, nullptr);

    // One unnamed and one "/quiz" entry are gone from the four. The unnamed one left reads as an
    // empty string here, yet contains() does not report it.
    EXPECT_EQ(stack.names(), (QStringList{QString(), QStringLiteral("/quiz")}));
    EXPECT_FALSE(stack.contains(QString()));
    EXPECT_TRUE(stack.contains(QStringLiteral("/quiz")));
    EXPECT_FALSE(stack.isEmpty());
}

} // namespace
} // namespace navigation_testing

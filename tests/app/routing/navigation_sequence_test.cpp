/*
 * Runs scripted navigation steps against the router and compares the resulting stack and the crash
 * breadcrumbs with a table of expectations. Each table entry becomes one test: the start route is
 * opened, its text steps are turned into router calls or clock advances, and the outcome is
 * checked once at the end. Time passes only in "wait" steps, so the durations in the breadcrumbs
 * are exact sums of those. The table also fixes the order of breadcrumbs, which differs between
 * popping, replacing the current page and replacing the root.
 */
#include "navigation_fixture.h"

#include <algorithm>
#include <cctype>

namespace navigation_testing {
namespace {

using namespace std::chrono_literals;

struct Sequence {
    // Also becomes the test's name, so titles must still differ once their punctuation and spaces
    // are turned into underscores.
    const char *title;
    QStringList steps;
    // Bottom route first. The router's back stack and the navigator must both match it, with ""
    // for an unnamed route.
    QStringList backStack;
    // In the order reported, beginning with the start route's own "screen_opened /".
    QStringList breadcrumbs;
};

// Lets GoogleTest name a failing case by its title instead of dumping the bytes of the struct. It
// is found by argument-dependent lookup, so it has to stay in the namespace of Sequence.
void PrintTo(const Sequence &sequence, std::ostream *out)
{
    *out << sequence.title;
}

// The shared fixture is not parameterised, so the parameter interface is added beside it.
class NavigationSequenceTest : public NavigationFixture, public ::testing::WithParamInterface<Sequence> {
protected:
    // Steps: "push NAME", "pop", "replace NAME", "root NAME", "popNamed NAME", "popUntil NAME",
    // "popToRoot", "wait MS".
    void run(const QString &step)
    {
        // The first word is the operation and the rest its argument: "wait 1200" gives "wait" and
        // "1200", while "pop" gives an empty argument. An unknown operation fails the test but
        // leaves only this function, so the remaining steps still run.
        const QString op = step.section(u' ', 0, 0);
        const QString arg = step.section(u' ', 1);
        if (op == u"push")
            router.push(arg);
        else if (op == u"pop")
            router.back();
        else if (op == u"replace")
            router.replaceCurrent(arg);
        else if (op == u"root")
            router.replaceRoot(arg);
        else if (op == u"popNamed")
            router.popNamed(arg);
        else if (op == u"popUntil")
            router.popUntilNamed(arg);
        else if (op == u"popToRoot")
            router.popToRoot();
        else if (op == u"wait")
            clock.advance(std::chrono::milliseconds(arg.toInt()));
        else
            FAIL() << "unknown step " << step.toStdString();
    }
};

TEST_P(NavigationSequenceTest, MirrorsTheStackAndLeavesBreadcrumbs)
{
    router.openInitialRoute();
    for (const QString &step : GetParam().steps)
        run(step);

    // Compared separately from the navigator, so that a failure shows which of the two went out of
    // step.
    EXPECT_EQ(router.backStack().names(), GetParam().backStack);
    EXPECT_EQ(navigatorNames(), GetParam().backStack);
    EXPECT_EQ(crashReporter.texts(), GetParam().breadcrumbs);
}

// Time counts for a page while no other page covers it. In the dialog case /home gathers 1000 +
// 2000 + 500 = 3500 ms, since a dialog does not pause it, and the last 300 ms go to /quiz alone.
// In the unnamed page case the 900 ms under that page are left out, so "/" closes with 100 + 50 =
// 150. Replacing the root reports the new page first and then the removed ones from the top down,
// whereas a pop reports the closed page before the one uncovered.
INSTANTIATE_TEST_SUITE_P(
    Sequences, NavigationSequenceTest,
    ::testing::Values(
        Sequence{"start route replaced by the home page",
                 {"wait 1200", "root /home"},
                 {"/home"},
                 {"screen_opened /", "screen_opened /home", "screen_closed / remove 1200"}},
        Sequence{"page pushed over home and popped after five seconds",
                 {"root /home", "push /quiz", "wait 5000", "pop"},
                 {"/home"},
                 {"screen_opened /", "screen_opened /home", "screen_closed / remove 0", "screen_opened /quiz",
                  "screen_closed /quiz pop 5000", "screen_opened /home"}},
        Sequence{"a dialog neither pauses the page below nor is timed",
                 {"root /home", "wait 1000", "push /confirm_quiz_exit", "wait 2000", "pop", "wait 500", "push /quiz",
                  "wait 300", "root /courses"},
                 {"/courses"},
                 {"screen_opened /", "screen_opened /home", "screen_closed / remove 0", "screen_opened /quiz",
                  "screen_opened /courses", "screen_closed /quiz remove 300", "screen_closed /home remove 3500"}},
        Sequence{"an unnamed page pauses the page below silently and is never timed",
                 {"wait 100", "push /no_such_route", "wait 900", "pop", "wait 50", "root /courses"},
                 {"/courses"},
                 {"screen_opened /", "screen_opened /", "screen_opened /courses", "screen_closed / remove 150"}},
        Sequence{"unnamed dialogs are mirrored without a name",
                 {"push /select_app_appearance_dialog", "push /confirm_course_update_dialog"},
                 {"/", "", "/confirm_course_update_dialog"},
                 {"screen_opened /"}},
        Sequence{"replacing the current page closes it with the replace reason",
                 {"root /home", "push /quiz", "wait 700", "replace /quiz_results"},
                 {"/home", "/quiz_results"},
                 {"screen_opened /", "screen_opened /home", "screen_closed / remove 0", "screen_opened /quiz",
                  "screen_closed /quiz replace 700", "screen_opened /quiz_results"}},
        Sequence{
            "popping a named route pops everything above it",
            {"root /home", "push /quiz", "push /detailed_quiz_results", "push /confirm_quiz_exit", "popNamed /quiz"},
            {"/home"},
            {"screen_opened /", "screen_opened /home", "screen_closed / remove 0", "screen_opened /quiz",
             "screen_opened /detailed_quiz_results", "screen_closed /detailed_quiz_results pop 0",
             "screen_opened /quiz", "screen_closed /quiz pop 0", "screen_opened /home"}},
        Sequence{"popping a name that is not open changes nothing",
                 {"root /home", "popNamed /quiz", "popUntil /quiz"},
                 {"/home"},
                 {"screen_opened /", "screen_opened /home", "screen_closed / remove 0"}},
        Sequence{"popping until a named route keeps that route",
                 {"push /quiz", "push /quiz_results", "push /confirm_quiz_exit", "popUntil /quiz"},
                 {"/", "/quiz"},
                 {"screen_opened /", "screen_opened /quiz", "screen_opened /quiz_results",
                  "screen_closed /quiz_results pop 0", "screen_opened /quiz"}},
        Sequence{"popping a name pops its last copy",
                 {"push /quiz", "push /home", "push /quiz", "popNamed /quiz"},
                 {"/", "/quiz", "/home"},
                 {"screen_opened /", "screen_opened /quiz", "screen_opened /home", "screen_opened /quiz",
                  "screen_closed /quiz pop 0", "screen_opened /home"}},
        Sequence{"popping to the root leaves the first route",
                 {"push /courses", "push /confirm_quiz_exit", "push /quiz", "popToRoot"},
                 {"/"},
                 {"screen_opened /", "screen_opened /courses", "screen_opened /quiz", "screen_closed /quiz pop 0",
                  "screen_opened /courses", "screen_closed /courses pop 0", "screen_opened /"}},
        Sequence{"replacing the root with a name already open keeps one copy",
                 {"root /home", "push /quiz", "root /quiz"},
                 {"/quiz"},
                 {"screen_opened /", "screen_opened /home", "screen_closed / remove 0", "screen_opened /quiz",
                  "screen_opened /quiz", "screen_closed /quiz remove 0", "screen_closed /home remove 0"}}),
    [](const auto &info) {
        std::string name = info.param.title;
        // GoogleTest accepts only letters, digits and underscores here, so "popping to the root
        // leaves the first route" becomes "popping_to_the_root_leaves_the_first_route". The cast
        // matters because isalnum is undefined for negative char values.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

} // namespace
} // namespace navigation_testing

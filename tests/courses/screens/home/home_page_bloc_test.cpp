/*
 * Checks how HomePageBloc turns a course's practice and multiCases flags into the tabs of the home
 * screen. onLoaded() starts following both flags; the bloc is idle until both have a value, then
 * ready with a list of tabs and a current one. Later flags rebuild the list and keep the current
 * tab if it is still there. The repository's count of listeners shows when the bloc stops
 * following a course.
 */
#include "courses/screens/home/home_page_bloc.h"
#include "home_fakes.h"
#include "support/case_name.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

using enum HomePages;

class HomePageBlocTest : public ::testing::Test {
protected:
    FlagsCoursesRepository courses;
    // Declared after `courses`, which its interactor is given, so the bloc is built later and
    // destroyed first.
    HomePageBloc bloc{std::make_unique<LoadAvailablePagesInteractor>(courses)};

    // The flags are published one after the other. A bloc that already follows the course holds
    // the new practice flag with the old multiCases flag in between.
    void setFlags(const QString &course, bool practice, bool multiCases)
    {
        courses.flags(course).practice.add(practice);
        courses.flags(course).multiCases.add(multiCases);
    }
    HomePageState ready(HomePages current, QList<HomePages> pages)
    {
        return HomePageStateReady{current, std::move(pages)};
    }
};

struct TabsCase {
    const char *name;
    bool practice;
    bool multiCases;
    QList<HomePages> tabs;
};

class HomeTabsFromFlags : public HomePageBlocTest, public ::testing::WithParamInterface<TabsCase> {};

TEST_P(HomeTabsFromFlags, OffersTheCoursesTabsInScreenOrderAndShowsTestsFirst)
{
    setFlags("c", GetParam().practice, GetParam().multiCases);
    // Both flags were published beforehand and are replayed on subscription, so the tabs are ready
    // within this call.
    bloc.onLoaded(CourseId{"c"});
    EXPECT_EQ(bloc.state(), ready(tests, GetParam().tabs));
}

INSTANTIATE_TEST_SUITE_P(Flags, HomeTabsFromFlags,
                         ::testing::Values(TabsCase{"neither", false, false, {tests, modes, profile}},
                                           TabsCase{"both", true, true, {tests, modes, practice, tasks, profile}},
                                           TabsCase{"onlyCases", false, true, {tests, modes, tasks, profile}},
                                           TabsCase{"onlyPractice", true, false, {tests, modes, practice, profile}}),
                         testing_support::byName);

TEST_F(HomePageBlocTest, StaysIdleUntilBothFlagsAreKnown)
{
    bloc.onLoaded(CourseId{"c"});
    courses.flags("c").practice.add(true);
    EXPECT_EQ(bloc.kind(), "idle");
    courses.flags("c").multiCases.add(false);
    EXPECT_EQ(bloc.state(), ready(tests, {tests, modes, practice, profile}));
}

TEST_F(HomePageBlocTest, KeepsTheShownTabWhileItIsStillOffered)
{
    setFlags("c", true, false);
    bloc.onLoaded(CourseId{"c"});

    bloc.selectTab(practice);
    // Takes away the tab being shown, so the bloc falls back to tests.
    courses.flags("c").practice.add(false);
    EXPECT_EQ(bloc.state(), ready(tests, {tests, modes, profile}));

    bloc.selectTab(profile);
    // The practice tab comes in before profile, which moves from index 2 to 3. The choice is kept
    // by page, not by index.
    courses.flags("c").practice.add(true);
    EXPECT_EQ(bloc.state(), ready(profile, {tests, modes, practice, profile}));
    EXPECT_EQ(bloc.currentIndex(), 3);
    EXPECT_EQ(bloc.currentPage(), static_cast<int>(profile));
}

TEST_F(HomePageBlocTest, RepeatedFlagsDoNotEmitAgain)
{
    setFlags("c", false, false);
    bloc.onLoaded(CourseId{"c"});
    // The spy is attached after loading, so it counts only what the repeated flags cause.
    QSignalSpy changes(&bloc, &StateHolderBase::stateChanged);
    setFlags("c", false, false);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(HomePageBlocTest, IgnoresTabChoicesBeforeTheTabsAreKnownAndTabsNotOffered)
{
    bloc.onLoaded(CourseId{"c"});
    bloc.selectTab(profile);
    bloc.selectTabAt(2);
    EXPECT_EQ(bloc.kind(), "idle");

    // The choices made while idle are not remembered: the bloc becomes ready on tests, not on
    // profile.
    setFlags("c", false, false);
    bloc.selectTab(practice);
    // Three tabs have indices 0 to 2, so 3 and -1 are ignored and 2 is the last valid one.
    bloc.selectTabAt(3);
    bloc.selectTabAt(-1);
    EXPECT_EQ(bloc.state(), ready(tests, {tests, modes, profile}));
    bloc.selectTabAt(2);
    EXPECT_EQ(bloc.state(), ready(profile, {tests, modes, profile}));
}

TEST_F(HomePageBlocTest, ANewCourseStartsFromIdleAndStopsFollowingTheOldOne)
{
    setFlags("a", true, true);
    bloc.onLoaded(CourseId{"a"});
    bloc.selectTab(tasks);

    bloc.onLoaded(CourseId{"b"});
    EXPECT_EQ(bloc.kind(), "idle");
    // The two flags of "b". Subscriptions left over from "a" would make it four.
    EXPECT_EQ(courses.listeners(), 2);
    setFlags("a", false, false);
    EXPECT_EQ(bloc.kind(), "idle");
    setFlags("b", false, true);
    // Course "b" offers tasks as well, but the tab chosen for "a" is not carried over.
    EXPECT_EQ(bloc.state(), ready(tests, {tests, modes, tasks, profile}));
}

TEST_F(HomePageBlocTest, ClosingStopsTheWatchingAndLaterFlagsChangeNothing)
{
    setFlags("c", false, false);
    bloc.onLoaded(CourseId{"c"});
    bloc.close();
    EXPECT_EQ(courses.listeners(), 0);

    setFlags("c", true, true);
    // After close() a further load neither subscribes nor changes the state, so the last tabs
    // stay.
    bloc.onLoaded(CourseId{"c"});
    EXPECT_EQ(courses.listeners(), 0);
    EXPECT_EQ(bloc.state(), ready(tests, {tests, modes, profile}));
}

} // namespace
} // namespace tavrimo::testing

/*
 * Checks the breadcrumbs that navigation leaves in the crash reporter. Opening a screen records
 * it, and a pop records the closed screen with its time, then the screen below as opened again.
 * The fixture's clock and lifecycle are moved by hand, so durations are exact.
 */
#include "navigation_fixture.h"

namespace navigation_testing {
namespace {

using namespace std::chrono_literals;
using State = engine::Lifecycle::State;

class ScreenTrackingTest : public NavigationFixture {
protected:
    ScreenTrackingTest()
    {
        router.openInitialRoute();
        router.replaceRoot(QStringLiteral("/home"));
        // Opening "/" and "/home" may leave breadcrumbs of its own; dropping them lets the tests
        // count from their first push.
        crashReporter.breadcrumbs.clear();
    }
};

TEST_F(ScreenTrackingTest, TimeInTheBackgroundIsNotCounted)
{
    router.push(QStringLiteral("/quiz"));
    clock.advance(2s);
    lifecycle.setState(State::inactive);
    lifecycle.setState(State::paused);
    // These 60 s fall between paused and resumed and are left out: 2 s before plus 1 s after give
    // the 3000 ms expected below.
    clock.advance(60s);
    lifecycle.setState(State::resumed);
    clock.advance(1s);
    router.back();

    EXPECT_EQ(crashReporter.texts(),
              (QStringList{"screen_opened /quiz", "screen_closed /quiz pop 3000", "screen_opened /home"}));
}

TEST_F(ScreenTrackingTest, ResumingTheApplicationLeavesNoBreadcrumb)
{
    lifecycle.setState(State::hidden);
    lifecycle.setState(State::resumed);

    EXPECT_TRUE(crashReporter.breadcrumbs.empty());
}

TEST_F(ScreenTrackingTest, DurationIsTruncatedToWholeMilliseconds)
{
    router.push(QStringLiteral("/quiz"));
    // This is 1999.999 ms, so rounding would give 2000 where truncation gives 1999.
    clock.advance(1999999us);
    router.back();

    EXPECT_EQ(crashReporter.breadcrumbs.at(1).data.value(QStringLiteral("duration_ms")), QVariant(qint64(1999)));
}

TEST_F(ScreenTrackingTest, BreadcrumbsAreInformationalNavigationWithExactData)
{
    router.push(QStringLiteral("/quiz"));
    clock.advance(5s);
    router.back();

    // An assertion, because the indexing below needs the entries: "/quiz" opened, "/quiz" closed,
    // "/home" opened again.
    ASSERT_EQ(crashReporter.breadcrumbs.size(), 3u);
    for (const tavrimo::CrashBreadcrumb &crumb : crashReporter.breadcrumbs) {
        EXPECT_EQ(crumb.category, QStringLiteral("navigation"));
        EXPECT_EQ(crumb.type, QStringLiteral("navigation"));
        EXPECT_EQ(crumb.level, QStringLiteral("info"));
    }
    EXPECT_EQ(crashReporter.breadcrumbs[0].data, (QVariantMap{{"screen", "/quiz"}}));
    EXPECT_EQ(crashReporter.breadcrumbs[1].data,
              (QVariantMap{{"screen", "/quiz"}, {"duration_ms", qint64(5000)}, {"reason", "pop"}}));
}

TEST_F(ScreenTrackingTest, SearchAndZoomRoutesAreTimedLikePages)
{
    router.push(QStringLiteral("/search_questions"), QVariant::fromValue(tavrimo::CourseId{"c1"}));
    router.push(QStringLiteral("/zoom_image"), QVariantMap{});
    clock.advance(1s);
    // Only the zoomed image is closed, after 1 s on top; the search page is then recorded as
    // opened a second time.
    router.back();

    EXPECT_EQ(crashReporter.texts(),
              (QStringList{"screen_opened /search_questions", "screen_opened /zoom_image",
                           "screen_closed /zoom_image pop 1000", "screen_opened /search_questions"}));
}

TEST_F(ScreenTrackingTest, FailingReporterDoesNotDisturbNavigation)
{
    crashReporter.failing = true;

    router.push(QStringLiteral("/quiz"));
    router.back();

    // All three breadcrumbs were still attempted, so one failure neither stops the later ones nor
    // keeps the pop from reaching "/home".
    EXPECT_EQ(crashReporter.breadcrumbs.size(), 3u);
    EXPECT_EQ(navigatorNames(), QStringList{"/home"});
}

} // namespace
} // namespace navigation_testing

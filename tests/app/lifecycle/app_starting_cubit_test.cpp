/*
 * Runs AppStartingCubit::load() over fakes and checks which screen opens, in what order the quiz
 * and the caches follow, and when the frame gate lets the first frame through. The fixture defers
 * the gate before a cubit exists, and the callbacks given to the cubit write to the same log as
 * the router and the courses. Cases vary the current course, the `restore` function and the
 * question load, each of which can answer, fail or stay silent. Virtual time brings on the first
 * screen's limit and the delayed read of the cases.
 */
#include "app/lifecycle/deep_link_handler.h"
#include "app/startup/app_starting_cubit.h"
#include "app/startup/splash_manager.h"
#include "data/db/sqlite/database_error.h"
#include "engine/frame_gate.h"
#include "lifecycle_fakes.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/test_gate.h"
#include "support/virtual_timer_source.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace std::chrono_literals;

namespace tavrimo {
namespace {

// The co_return that is never reached makes this a coroutine: the error is kept in the task and
// thrown where the task is awaited, not at the call.
QCoro::Task<> failWith(const char *message)
{
    throw std::runtime_error(message);
    co_return;
}

// An ordinary error, without the damage cause: it is reported and the start goes on, unlike
// failRestoringWithDamage().
QCoro::Task<bool> failRestoring()
{
    throw std::runtime_error("saved quiz unreadable");
    co_return false;
}

// The cause is what sets this apart from other failures once the first read is over: it ends the
// start instead of leading to a home page or the course list.
DatabaseError damage()
{
    return DatabaseError(QStringLiteral("Файл базы данных повреждён"), 11, DatabaseError::Cause::damage);
}

QCoro::Task<> failWithDamage()
{
    throw damage();
    co_return;
}

QCoro::Task<bool> failRestoringWithDamage()
{
    throw damage();
    co_return false;
}

// Done at once. The result says whether an unfinished quiz now lies over the home page: true lets
// the views go without waiting for the question cache, false makes the home page wait for it.
QCoro::Task<bool> restored(bool quizOpen)
{
    co_return quizOpen;
}

class AppStartingCubitTest : public ::testing::Test {
protected:
    // The gate has to be held before load() runs, or a case could not see it being let go.
    // SplashManager is reached through static calls, so the destructor takes the splash away while
    // `gate`, a member, still exists.
    AppStartingCubitTest() { SplashManager::deferSplash(gate); }
    ~AppStartingCubitTest() override { SplashManager::removeSplash(); }

    // The callbacks hold `this` and look up `restore` when they run, so a case can replace it at
    // any time before the restore begins.
    AppStartingCubit makeCubit()
    {
        return AppStartingCubit(
            {course, courses, router, deepLinks, reporter, timers,
             [this]() -> QCoro::Task<bool> {
                 // Logged before the case's function is called, so a restore that fails or never
                 // ends shows in the log as well.
                 log << QStringLiteral("restore");
                 auto task = restore();
                 co_return co_await std::move(task);
             },
             [this](const DatabaseError &error, bool) {
                 log << QStringLiteral("startup error: ") + QString::fromUtf8(error.what());
             },
             [this](bool held) { log << (held ? QStringLiteral("views held") : QStringLiteral("views released")); }});
    }

    CallLog log;
    VirtualTimerSource timers;
    FakeCurrentCourse course;
    FakeCourses courses{log};
    RecordingCoreRouter router{log};
    // Here only to give deepLinks a router; no case in this fixture opens a link.
    FakeLifecycleServices streak{log, timers};
    DeepLinkHandler deepLinks{streak};
    FakeCrashReporter reporter;
    engine::FrameGate gate;
    std::function<QCoro::Task<bool>()> restore = [] { return restored(true); };
};

TEST_F(AppStartingCubitTest, WithoutACourseTheCourseListIsTheOnlyRoute)
{
    // Switched on first, so that finding it off at the end shows that load() did it.
    deepLinks.enableNavigation();
    // "No course" is an answer too. Adding nothing at all would leave load() waiting for the first
    // read until the time limit.
    course.current.add(std::nullopt);
    // The temporary cubit lives to the end of the full expression, so through the whole await.
    testing_support::await(makeCubit().load());
    EXPECT_EQ(log, (CallLog{"/courses replace"}));
    EXPECT_FALSE(gate.isDeferred());
    EXPECT_FALSE(deepLinks.isNavigationEnabled());
}

// The pages' views wait until the quiz is restored over the home page: then the quiz's is made first. The
// caches load once the restore has read what it needs, and the clinical cases a moment after, so that the
// first screen's reads do not wait behind them.
TEST_F(AppStartingCubitTest, ACurrentCoursesHomeOpensWithTheUnfinishedQuizOnTopThenItsCachesLoad)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    testing_support::await(makeCubit().load());
    EXPECT_EQ(log, (CallLog{"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "views released"}));
    // The cubit was a temporary and is gone by now: the delayed read of the cases does not need it
    // alive.
    timers.advance(AppStartingCubit::kCasesReadDelay);
    EXPECT_EQ(log.last(), "cases:c1");
    ASSERT_FALSE(reporter.breadcrumbs.isEmpty());
    EXPECT_EQ(reporter.breadcrumbs.last().message, "Started with courseId: c1");
    EXPECT_FALSE(gate.isDeferred());
}

// A restored quiz reads only its own questions: the caches' loads go on under it. The home page shown
// first needs them and waits for the loads.
TEST_F(AppStartingCubitTest, OnlyAHomePageWithoutAQuizOverItWaitsForTheQuestionCache)
{
    // `whileLoading` is the log while the question load is still held. With a quiz the views are
    // released already. Without one a second "questions:c1" stands at the end: the home page's own
    // wait for the cache, with the views still held.
    const struct {
        bool quizRestored;
        CallLog whileLoading;
    } cases[] = {
        {true, {"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "views released"}},
        {false, {"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "questions:c1"}},
    };
    course.current.add(CourseId{QStringLiteral("c1")});
    // The load started first is let go on the loop's next turn: the last case's wait gives it that.
    testing_support::TestGate questionsLoaded;
    courses.questionLoad = [&questionsLoaded] { return questionsLoaded.passage(); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quizRestored);
        log.clear();
        // The load of the round before let the gate go, so it is deferred anew.
        SplashManager::deferSplash(gate);
        restore = [quizOpen = c.quizRestored] { return restored(quizOpen); };
        // A named cubit, since load() stays suspended over the checks that follow and must not
        // outlive it.
        auto cubit = makeCubit();
        // Runs at once as far as it can, without a turn of the event loop; the log is compared at
        // that point.
        auto load = cubit.load();
        EXPECT_EQ(log, c.whileLoading);
        EXPECT_EQ(gate.isDeferred(), !c.quizRestored);

        questionsLoaded.open();
        testing_support::await(std::move(load));
        EXPECT_EQ(log.last(), "views released");
        EXPECT_FALSE(gate.isDeferred());
        EXPECT_TRUE(reporter.captured.isEmpty());
    }
}

TEST_F(AppStartingCubitTest, AFailedQuestionLoadUnderTheHomePageIsReportedAndTheCourseListOpens)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    restore = [] { return restored(false); };
    courses.questionLoad = [] { return failWith("database is damaged"); };
    testing_support::await(makeCubit().load());
    // Both question loads fail, the one started first and the one the home page waits for. The
    // course list then replaces the home page, and the views are released after that, so that the
    // list is what they show.
    EXPECT_EQ(log,
              (CallLog{"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "questions:c1",
                       "/courses replace", "views released"}));
    // Two loads fail with the same message, so the case asks for at least one report and not for
    // an exact number.
    ASSERT_FALSE(reporter.captured.isEmpty());
    EXPECT_EQ(reporter.captured.last().message, "database is damaged");
    EXPECT_FALSE(gate.isDeferred());
}

TEST_F(AppStartingCubitTest, ACurrentCourseThatCannotBeReadEndsStartUpWithTheDatabasesCause)
{
    // Made from the message alone, without a cause: at this first read that is enough to end the
    // start.
    course.failure = std::make_exception_ptr(DatabaseError(QStringLiteral("Файл базы данных повреждён")));
    auto cubit = makeCubit();
    testing_support::await(cubit.load());
    EXPECT_EQ(log, (CallLog{"startup error: Файл базы данных повреждён"}));

    // Passing the limit shows that the fallback to the course list no longer applies once the
    // start has ended.
    timers.advance(AppStartingCubit::kFirstScreenTimeLimit);
    EXPECT_EQ(log, (CallLog{"startup error: Файл базы данных повреждён"})) << "no course list later";
}

TEST_F(AppStartingCubitTest, AFailedRestoreIsReportedAndTheHomePageStays)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    restore = [] { return failRestoring(); };
    testing_support::await(makeCubit().load());
    // Each of the two caches is loaded twice, where a restored quiz leaves one load of each, and
    // the views are released after the second pair.
    EXPECT_EQ(log,
              (CallLog{"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "questions:c1",
                       "practice:c1", "views released"}));
    // One report, the restore's own: the loads succeed.
    EXPECT_EQ(reporter.captured.size(), 1);
    EXPECT_FALSE(gate.isDeferred());
}

// A damaged file found after the first read ends the start with its cause as well, wherever it shows:
// never a course list or a home page over a database that cannot be read.
TEST_F(AppStartingCubitTest, ADamagedDatabaseFoundWhileTheFirstScreenIsMadeEndsStartUp)
{
    // `where` names the round in a failure's output. `quizRestored` counts only when `inRestore`
    // is false. Without a quiz the damage meets the wait of the home page; with one it comes from
    // the load that goes on under the quiz.
    const struct {
        const char *where;
        bool inRestore;
        bool quizRestored;
    } cases[] = {
        {"restoring the quiz", true, false},
        {"the question load the home page waits for", false, false},
        {"the question load under a restored quiz", false, true},
    };
    course.current.add(CourseId{QStringLiteral("c1")});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        log.clear();
        SplashManager::deferSplash(gate);
        restore = [&c] { return c.inRestore ? failRestoringWithDamage() : restored(c.quizRestored); };
        // When the restore is the damaged part, this load would fail with a plain error, so the
        // damage in the log can only be the restore's.
        courses.questionLoad = [&c] { return c.inRestore ? failWith("not reached") : failWithDamage(); };
        auto cubit = makeCubit();
        testing_support::await(cubit.load());
        // The steps logged before the damage differ between the rounds, so the case looks for the
        // entry and does not compare the whole log.
        EXPECT_TRUE(log.contains("startup error: Файл базы данных повреждён")) << log.join(", ").toStdString();
        EXPECT_FALSE(log.contains("/courses replace")) << log.join(", ").toStdString();
        timers.advance(AppStartingCubit::kFirstScreenTimeLimit);
        EXPECT_FALSE(log.contains("/courses replace")) << "nor later";
    }
}

TEST_F(AppStartingCubitTest, AStartThatNeverChoosesAScreenFallsBackToTheCourseListInTime)
{
    // The current course is never read (a database that never answers).
    auto cubit = makeCubit();
    // Suspended at the first read. The task is kept, as the late answer further down lets it
    // finish.
    auto load = cubit.load();
    // One millisecond short of the limit the gate must still be held; the next advance reaches it
    // exactly.
    timers.advance(AppStartingCubit::kFirstScreenTimeLimit - 1ms);
    EXPECT_TRUE(gate.isDeferred());
    timers.advance(1ms);
    EXPECT_EQ(log, (CallLog{"/courses replace"}));
    EXPECT_FALSE(gate.isDeferred());
    // The fallback itself is reported, once.
    EXPECT_EQ(reporter.captured.size(), 1);

    // A late answer changes nothing any more.
    course.current.add(CourseId{QStringLiteral("c1")});
    testing_support::await(std::move(load));
    EXPECT_EQ(log, (CallLog{"/courses replace"}));
}

TEST_F(AppStartingCubitTest, ASlowRestoreStillLetsTheFirstFrameThroughOnTheHomePage)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    // A coroutine lambda's captures live in the lambda, not in the coroutine's frame. Stored in
    // the fixture's member, it stays alive as long as the suspended restore needs it.
    restore = [this]() -> QCoro::Task<bool> {
        auto waiting = timers.sleep(1h);
        co_await std::move(waiting);
        co_return true;
    };
    auto cubit = makeCubit();
    auto load = cubit.load();
    // Same limit as in the case before, but a screen has been chosen by now: it releases the views
    // and the first frame, opens no course list and reports nothing.
    timers.advance(AppStartingCubit::kFirstScreenTimeLimit);
    EXPECT_FALSE(gate.isDeferred());
    // The home page is made then (a window left without one would stay blank), and its caches load.
    EXPECT_EQ(log, (CallLog{"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "views released"}));
    timers.advance(AppStartingCubit::kCasesReadDelay);
    EXPECT_EQ(log.last(), "cases:c1") << "the case search does not wait for the restore";
    EXPECT_TRUE(reporter.captured.isEmpty());
}

} // namespace
} // namespace tavrimo

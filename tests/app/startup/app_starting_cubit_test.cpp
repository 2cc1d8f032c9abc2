#include "app/lifecycle/deep_link_handler.h"
#include "app/lifecycle/lifecycle_fakes.h"
#include "app/startup/app_starting_cubit.h"
#include "app/startup/splash_manager.h"
#include "data/db/sqlite/database_error.h"
#include "engine/frame_gate.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/test_gate.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace std::chrono_literals;

namespace tavrimo {
namespace {

QCoro::Task<> failWith(const char *message)
{
    throw std::runtime_error(message);
    co_return;
}

QCoro::Task<> succeed()
{
    co_return;
}

QCoro::Task<bool> failRestoring()
{
    throw std::runtime_error("saved quiz unreadable");
    co_return false;
}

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

QCoro::Task<bool> restored(bool quizOpen)
{
    co_return quizOpen;
}

class AppStartingCubitTest : public ::testing::Test {
protected:
    AppStartingCubitTest() { SplashManager::deferSplash(gate); }
    ~AppStartingCubitTest() override { SplashManager::removeSplash(); }

    AppStartingCubit makeCubit()
    {
        return AppStartingCubit(
            {course, courses, router, deepLinks, reporter, timers,
             [this]() -> QCoro::Task<bool> {
                 log << QStringLiteral("restore");
                 auto task = restore();
                 co_return co_await std::move(task);
             },
             [this](const DatabaseError &error, bool) {
                 log << QStringLiteral("startup error: ") + QString::fromUtf8(error.what());
             },
             [this](bool held) { log << (held ? QStringLiteral("views held") : QStringLiteral("views released")); },
             [this] { return databaseOpened(); }, [this] { return databaseSound(); }});
    }

    CallLog log;
    VirtualTimerSource timers;
    FakeCurrentCourse course;
    FakeCourses courses{log};
    RecordingCoreRouter router{log};
    FakeLifecycleServices streak{log, timers};
    DeepLinkHandler deepLinks{streak};
    FakeCrashReporter reporter;
    engine::FrameGate gate;
    std::function<QCoro::Task<bool>()> restore = [] { return restored(true); };
    std::function<QCoro::Task<>()> databaseOpened = []() -> QCoro::Task<> { co_return; };
    std::function<QCoro::Task<>()> databaseSound = []() -> QCoro::Task<> { co_return; };
};

TEST_F(AppStartingCubitTest, WithoutACourseTheCourseListIsTheOnlyRoute)
{
    deepLinks.enableNavigation();
    course.current.add(std::nullopt);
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
    timers.advance(AppStartingCubit::kCasesReadDelay);
    EXPECT_EQ(log.last(), "cases:c1");
    ASSERT_FALSE(reporter.breadcrumbs.isEmpty());
    EXPECT_EQ(reporter.breadcrumbs.last().message, "Started with courseId: c1");
    EXPECT_FALSE(gate.isDeferred());
}

// Neither a restored quiz nor the home page waits for the caches: the quiz reads only its own questions, and
// the home page's Тесты tab shows its loading state until the questions are cached. The first frame comes
// before the loads end.
TEST_F(AppStartingCubitTest, TheFirstScreenIsLetThroughBeforeTheCachesAreLoaded)
{
    const struct {
        bool quizRestored;
        CallLog whileLoading;
    } cases[] = {
        {true, {"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "views released"}},
        // The home page joins the question load to leave for the course list should it fail.
        {false, {"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "questions:c1", "views released"}},
    };
    course.current.add(CourseId{QStringLiteral("c1")});
    testing_support::TestGate questionsLoaded;
    courses.questionLoad = [&questionsLoaded] { return questionsLoaded.passage(); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quizRestored);
        log.clear();
        SplashManager::deferSplash(gate);
        restore = [quizOpen = c.quizRestored] { return restored(quizOpen); };
        auto cubit = makeCubit();
        testing_support::await(cubit.load());
        EXPECT_EQ(log, c.whileLoading);
        EXPECT_FALSE(gate.isDeferred());

        questionsLoaded.open();
        QCoreApplication::processEvents();
        EXPECT_EQ(log, c.whileLoading);
        EXPECT_TRUE(reporter.captured.isEmpty());
    }
}

TEST_F(AppStartingCubitTest, AFailedQuestionLoadUnderTheHomePageIsReportedAndTheCourseListOpens)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    restore = [] { return restored(false); };
    courses.questionLoad = [] { return failWith("database is damaged"); };
    testing_support::await(makeCubit().load());
    EXPECT_EQ(log,
              (CallLog{"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "questions:c1",
                       "/courses replace", "views released"}));
    ASSERT_FALSE(reporter.captured.isEmpty());
    EXPECT_EQ(reporter.captured.last().message, "database is damaged");
    EXPECT_FALSE(gate.isDeferred());
}

TEST_F(AppStartingCubitTest, ACurrentCourseThatCannotBeReadEndsStartUpWithTheDatabasesCause)
{
    course.failure = std::make_exception_ptr(DatabaseError(QStringLiteral("Файл базы данных повреждён")));
    auto cubit = makeCubit();
    testing_support::await(cubit.load());
    EXPECT_EQ(log, (CallLog{"startup error: Файл базы данных повреждён"}));

    timers.advance(AppStartingCubit::kFirstScreenTimeLimit);
    EXPECT_EQ(log, (CallLog{"startup error: Файл базы данных повреждён"})) << "no course list later";
}

TEST_F(AppStartingCubitTest, AFailedRestoreIsReportedAndTheHomePageStays)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    restore = [] { return failRestoring(); };
    testing_support::await(makeCubit().load());
    EXPECT_EQ(log,
              (CallLog{"views held", "/home:c1", "restore", "questions:c1", "practice:c1", "questions:c1",
                       "views released"}));
    EXPECT_EQ(reporter.captured.size(), 1);
    EXPECT_FALSE(gate.isDeferred());
}

// A damaged file found after the first read ends the start with its cause as well, wherever it shows:
// never a course list or a home page over a database that cannot be read.
TEST_F(AppStartingCubitTest, ADamagedDatabaseFoundWhileTheFirstScreenIsMadeEndsStartUp)
{
    enum class Where { restore, questionLoad, wholeFileCheck };
    const struct {
        const char *what;
        Where where;
        bool quizRestored;
    } cases[] = {
        {"restoring the quiz", Where::restore, false},
        {"the question load the home page waits for", Where::questionLoad, false},
        {"the question load under a restored quiz", Where::questionLoad, true},
        // Damage no read meets: found before any write would be refused over it.
        {"the whole file's check after the first frame", Where::wholeFileCheck, true},
    };
    course.current.add(CourseId{QStringLiteral("c1")});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        SplashManager::deferSplash(gate);
        restore = [&c] { return c.where == Where::restore ? failRestoringWithDamage() : restored(c.quizRestored); };
        courses.questionLoad = [&c] { return c.where == Where::questionLoad ? failWithDamage() : succeed(); };
        databaseSound = [&c] { return c.where == Where::wholeFileCheck ? failWithDamage() : succeed(); };
        auto cubit = makeCubit();
        testing_support::await(cubit.load());
        if (c.where == Where::wholeFileCheck) {
            EXPECT_FALSE(log.contains("startup error: Файл базы данных повреждён")) << "not before the first frame";
            timers.advance(AppStartingCubit::kDatabaseCheckDelay);
        }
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
    auto load = cubit.load();
    timers.advance(AppStartingCubit::kFirstScreenTimeLimit - 1ms);
    EXPECT_TRUE(gate.isDeferred());
    timers.advance(1ms);
    EXPECT_EQ(log, (CallLog{"/courses replace"}));
    EXPECT_FALSE(gate.isDeferred());
    EXPECT_EQ(reporter.captured.size(), 1);

    // A late answer changes nothing any more.
    course.current.add(CourseId{QStringLiteral("c1")});
    testing_support::await(std::move(load));
    EXPECT_EQ(log, (CallLog{"/courses replace"}));
}

// A file that does not open is checked first, for as long as that takes: the first screen and its time
// limit wait for the check, whose end decides.
TEST_F(AppStartingCubitTest, TheFirstScreenWaitsForTheDatabasesCheck)
{
    const auto checkFor = [this](std::chrono::milliseconds duration, bool damaged) {
        return [this, duration, damaged]() -> QCoro::Task<> {
            auto checking = timers.sleep(duration);
            co_await std::move(checking);
            if (damaged)
                throw DatabaseError(QStringLiteral("Файл базы данных повреждён"), 11, DatabaseError::Cause::damage);
        };
    };
    const auto longCheck = 2 * AppStartingCubit::kFirstScreenTimeLimit;
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged file" : "a file that opens in the end");
        log.clear();
        SplashManager::deferSplash(gate);
        course.current.add(std::nullopt);
        databaseOpened = checkFor(longCheck, damaged);
        auto cubit = makeCubit();
        auto load = cubit.load();
        timers.advance(longCheck - 1ms);
        EXPECT_EQ(log, CallLog{}) << "no screen before the check ends";
        EXPECT_TRUE(gate.isDeferred());
        timers.advance(1ms);
        testing_support::await(std::move(load));
        EXPECT_EQ(log, (CallLog{damaged ? "startup error: Файл базы данных повреждён" : "/courses replace"}));
        timers.advance(AppStartingCubit::kFirstScreenTimeLimit);
        EXPECT_EQ(log.size(), 1) << log.join(", ").toStdString();
    }
}

TEST_F(AppStartingCubitTest, ASlowRestoreStillLetsTheFirstFrameThroughOnTheHomePage)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    restore = [this]() -> QCoro::Task<bool> {
        auto waiting = timers.sleep(1h);
        co_await std::move(waiting);
        co_return true;
    };
    auto cubit = makeCubit();
    auto load = cubit.load();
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

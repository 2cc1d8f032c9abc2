/*
 * Drives an AppCubit through start-up, resume and close over fakes that write to one CallLog, so
 * that a case checks which services were called and in what order. The fixture builds the cubit at
 * the first call of cubit(); fakes, course and timers are set up around it. Awaiting a task
 * finishes the steps the cubit waits for, while settle() handles the event loop for detached work.
 * Virtual time stands still until a case advances it, which makes the limits of one second and 600
 * seconds exact.
 */
#include "app/lifecycle/app_cubit.h"
#include "app/lifecycle/deep_link_handler.h"
#include "common/reactive/first_value.h"
#include "data/device/device_push_token_info_storage_impl.h"
#include "engine/lifecycle.h"
#include "lifecycle_fakes.h"
#include "support/await.h"
#include "support/test_gate.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tavrimo {
namespace {

// The user's input of the moment: answered at once, or when the test opens the gate.
class GatedInputLull final : public InputLull {
public:
    QCoro::Task<> wait() override
    {
        if (held) {
            auto passage = gate.passage();
            co_await std::move(passage);
        }
    }

    // Read once, as wait() starts: a wait already held ends by opening the gate, not by setting
    // this back to false.
    bool held = false;
    testing_support::TestGate gate;
};

class AppCubitTest : public ::testing::Test {
protected:
    // Built at the first call, so a case can set the fakes before; after m_cubit.reset() the next
    // call makes a cubit that remembers nothing. Cases that drive `lifecycle` directly call this
    // first, or nobody would hear the change.
    AppCubit &cubit()
    {
        if (!m_cubit) {
            // One object fills five of the services, and deepLinks has it as its router too, so
            // the calls of all of them land in one log.
            AppCubit::Services services{course, fakes,     fakes,      fakes,  fakes,
                                        fakes,  deepLinks, pushTokens, timers, inputLull};
            m_cubit = std::make_unique<AppCubit>(services, lifecycle);
        }
        return *m_cubit;
    }

    // Lets the detached work that waits on nothing finish.
    void settle() { QCoreApplication::processEvents(); }

    // The order of the members matters: `fakes` and `deepLinks` keep references to what is
    // declared above them, and m_cubit comes last so that it is destroyed first, while its
    // services still exist.
    CallLog log;
    VirtualTimerSource timers;
    FakeCurrentCourse course;
    FakeLifecycleServices fakes{log, timers};
    DeepLinkHandler deepLinks{fakes};
    DevicePushTokenInfoStorageImpl pushTokens;
    GatedInputLull inputLull;
    engine::Lifecycle lifecycle;
    std::unique_ptr<AppCubit> m_cubit;
};

TEST_F(AppCubitTest, StartUpSyncsWhenLoggedInAndUpdatesTheCourseOneSecondLater)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    testing_support::await(cubit().onAppStartup());
    settle();
    // Start-up asks for no streak, which a resume does.
    EXPECT_EQ(log, (CallLog{"check", "sync:appStart", "pendingFinish"}));
    EXPECT_TRUE(fakes.listening);
    EXPECT_TRUE(deepLinks.isInitialised());
    const auto pushToken = testing_support::await(firstValue(pushTokens.stream()));
    EXPECT_EQ(pushToken, (DevicePushTokenInfo{std::nullopt, DevicePushTokenProvider::notAllowed}))
        << "device reports must say push notifications are not allowed";

    // The two advances meet the limit from both sides: nothing at 999 ms, the update at 1000 ms.
    timers.advance(999ms);
    settle();
    EXPECT_FALSE(log.contains("update:c1"));
    timers.advance(1ms);
    settle();
    EXPECT_EQ(log.last(), "update:c1");
}

TEST_F(AppCubitTest, NothingIsSyncedForAUserWhoIsNotLoggedInOrOffline)
{
    // In each state one of the two flags is off, and one is enough to stop the sync, the streak
    // and the pending finish. No course is ever given here, and the resume still ends.
    for (const AuthState state : {AuthState{false, true}, AuthState{true, false}}) {
        log.clear();
        fakes.answer = state;
        // A new cubit for each state, so that no result kept from the first can answer for the
        // second.
        m_cubit.reset();
        testing_support::await(cubit().onResumed());
        settle();
        EXPECT_EQ(log, (CallLog{"check"})) << state.loggedIn << state.hasInternet;
    }
}

TEST_F(AppCubitTest, ResumeRunsUpdateCheckSyncStreakAndPendingFinishInOrder)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    testing_support::await(cubit().onResumed());
    settle();
    // The update goes before the check here; at start-up it comes a second after the rest.
    EXPECT_EQ(log, (CallLog{"update:c1", "check", "sync:appResumed", "streak", "pendingFinish"}));
}

TEST_F(AppCubitTest, ALoggedInCheckIsReusedForSixHundredSeconds)
{
    // Without a current course no update is logged, so the account check, when there is one, is
    // the first entry.
    course.current.add(std::nullopt);
    testing_support::await(cubit().onResumed());
    timers.advance(599s);
    log.clear();
    testing_support::await(cubit().onResumed());
    settle();
    EXPECT_EQ(log, (CallLog{"sync:appResumed", "streak", "pendingFinish"}));

    // 599 s + 1 s = 600 s since the first check, which makes its result too old. The resume at 599
    // s used that result without renewing its time.
    timers.advance(1s);
    log.clear();
    testing_support::await(cubit().onResumed());
    EXPECT_EQ(log.first(), "check");
}

TEST_F(AppCubitTest, ALoggedOutResultIsCheckedAgainNextTime)
{
    course.current.add(std::nullopt);
    fakes.answer = {false, false};
    testing_support::await(cubit().onResumed());
    // No time passes between the two resumes: a logged-in result would have been reused here.
    testing_support::await(cubit().onResumed());
    EXPECT_EQ(log.count("check"), 2);
}

TEST_F(AppCubitTest, AResumeDuringARunningCheckTakesTheCurrentStateWithoutCheckingAgain)
{
    course.current.add(std::nullopt);
    fakes.checkDuration = 5s;
    fakes.current = {false, false};
    // Runs up to the 5 s check and stays suspended there. The second resume ends without waiting
    // for it and goes by `current`, which is logged out, so it syncs nothing.
    auto first = cubit().onResumed();
    testing_support::await(cubit().onResumed());
    EXPECT_EQ(log.count("check"), 1);
    EXPECT_FALSE(log.contains("sync:appResumed"));

    // Now the check ends with `answer`, still logged in by default, and the first resume makes the
    // one sync.
    timers.advance(5s);
    testing_support::await(std::move(first));
    EXPECT_EQ(log.count("sync:appResumed"), 1);
}

TEST_F(AppCubitTest, TheWindowBecomingActiveAgainRunsTheResumeSteps)
{
    course.current.add(std::nullopt);
    cubit();
    lifecycle.setState(engine::Lifecycle::State::inactive);
    settle();
    EXPECT_TRUE(log.isEmpty());
    lifecycle.setState(engine::Lifecycle::State::resumed);
    settle();
    EXPECT_EQ(log, (CallLog{"check", "sync:appResumed", "streak", "pendingFinish"}));
}

// The click that activates the window must not wait behind the update check and the account check.
TEST_F(AppCubitTest, TheResumeStepsWaitUntilTheUsersInputIsAnswered)
{
    course.current.add(CourseId{QStringLiteral("c1")});
    // Must be set before the window's state changes, since the wait looks at it as it begins.
    inputLull.held = true;
    cubit();
    lifecycle.setState(engine::Lifecycle::State::inactive);
    lifecycle.setState(engine::Lifecycle::State::resumed);
    settle();
    EXPECT_TRUE(log.isEmpty());

    inputLull.gate.open();
    settle();
    settle();
    EXPECT_EQ(log, (CallLog{"update:c1", "check", "sync:appResumed", "streak", "pendingFinish"}));
}

TEST_F(AppCubitTest, CloseEndsListeningAndIgnoresLaterResumes)
{
    course.current.add(std::nullopt);
    testing_support::await(cubit().onAppStartup());
    settle();
    // Leaves in the log only what comes after the close.
    log.clear();
    cubit().close();
    EXPECT_FALSE(fakes.listening);
    lifecycle.setState(engine::Lifecycle::State::inactive);
    lifecycle.setState(engine::Lifecycle::State::resumed);
    // Goes past the one second after which start-up looks for a course update.
    timers.advance(2s);
    settle();
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
} // namespace tavrimo

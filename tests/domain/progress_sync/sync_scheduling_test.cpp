/*
 * Checks when a sync is started, with the sync itself replaced by a counter and time moved by
 * hand. `requests` lets a reason through if the user is logged in and sync is on, and the
 * scheduler then starts a run at once or after a quiet spell. A change waits seven seconds, each
 * further change restarts that wait, and a two-minute limit keeps steady changes from postponing
 * the run for good.
 */
#include "common/async/unawaited_failure.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/request_sync_progress_interactor.h"
#include "fake_sync_services.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;
using namespace std::chrono_literals;

class SchedulingTest : public ::testing::Test {
protected:
    SchedulingTest() { await(settings.setProgressSyncEnabled(true)); }

    // Runs are counted when they start; the scheduler never waits for them.
    int runs = 0;
    VirtualTimerSource timers;
    DebouncedProgressSyncScheduler scheduler{[this]() -> QCoro::Task<> {
                                                 ++runs;
                                                 co_return;
                                             },
                                             timers};
    FakeLoginState login;
    InMemoryKeyValueBox box{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{box};
    RequestSyncProgressInteractor requests{login, settings, scheduler};
};

TEST_F(SchedulingTest, AChangeIsSentSevenSecondsAfterIt)
{
    scheduler.notifyProgressChanged();
    timers.advance(6999ms);
    EXPECT_EQ(runs, 0);
    timers.advance(1ms);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(timers.pendingTimers(), 0u);
}

TEST_F(SchedulingTest, ChangesFiveSecondsApartAreSentEveryTwoMinutes)
{
    // Changes come at 0, 5, up to 235 s, so the seven-second wait never runs out. The limit
    // counted from the change at 0 fires at 120 s, and the one from the change at 120 s fires at
    // 240 s: two runs.
    for (int second = 0; second < 240; second += 5) {
        scheduler.notifyProgressChanged();
        timers.advance(5s);
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(SchedulingTest, AnImmediateRequestSendsAtOnceAndEndsThePendingDebounce)
{
    scheduler.notifyProgressChanged();
    scheduler.requestImmediateSync();
    EXPECT_EQ(runs, 1);
    // Long enough to pass both the seven seconds and the two minutes, so a leftover timer of
    // either kind would show up as a second run.
    timers.advance(200s);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulingTest, ReasonsAreDebouncedOrSentAtOnce)
{
    struct Case {
        SyncReason reason;
        int runsAtOnce;
    };
    for (const Case &c : {Case{SyncReason::appStart, 1}, Case{SyncReason::appResumed, 0}, Case{SyncReason::login, 1},
                          Case{SyncReason::userAction, 0}, Case{SyncReason::userRequested, 1}}) {
        runs = 0;
        requests.run(c.reason);
        EXPECT_EQ(runs, c.runsAtOnce) << int(c.reason);
        // Starts the debounced reasons and must add nothing to the immediate ones, so both kinds
        // end at one run.
        timers.advance(7s);
        EXPECT_EQ(runs, 1) << int(c.reason);
    }
}

TEST(SchedulingFailures, AFailedScheduledSyncIsNotReportedAndTheNextChangeSendsAgain)
{
    int runs = 0;
    int reported = 0;
    setUnawaitedFailureSink([&](const std::exception &, const QVariantMap &) { ++reported; });
    VirtualTimerSource timers;
    DebouncedProgressSyncScheduler scheduler{[&runs]() -> QCoro::Task<> {
                                                 ++runs;
                                                 throw std::runtime_error("401: the login has expired");
                                                 // Makes the lambda a coroutine, so the exception is
                                                 // stored in its task and not thrown into the
                                                 // scheduler's call.
                                                 co_return;
                                             },
                                             timers};

    scheduler.requestImmediateSync();
    scheduler.notifyProgressChanged();
    timers.advance(7s);
    // The sink refers to the local `reported`, so it is taken out before the test returns.
    setUnawaitedFailureSink({});

    EXPECT_EQ(runs, 2);
    EXPECT_EQ(reported, 0);
}

TEST_F(SchedulingTest, NothingIsRequestedLoggedOutOrWithSyncOff)
{
    // Each pair below has one immediate and one debounced reason, first logged out, then with sync
    // off.
    login.loggedIn = false;
    requests.run(SyncReason::appStart);
    requests.run(SyncReason::userAction);
    login.loggedIn = true;
    await(settings.setProgressSyncEnabled(false));
    requests.run(SyncReason::login);
    requests.run(SyncReason::appResumed);

    EXPECT_EQ(runs, 0);
    // Without this check, a debounce still waiting would go unnoticed, since time is not advanced
    // here.
    EXPECT_EQ(timers.pendingTimers(), 0u);
}

TEST_F(SchedulingTest, EveryProgressWriteRequestsADebouncedSyncWhileListening)
{
    struct Trigger final : SyncTrigger {
        EventSubject<std::monostate> subject;
        Stream<std::monostate> events() const override { return subject.stream(); }
        void notify() override { subject.add({}); }
    } trigger;

    {
        // Listening lasts as long as this object; leaving the block ends it, and the later
        // notification starts no run.
        Subscription listening = requests.listenProgressChanges(trigger);
        trigger.notify();
        timers.advance(7s);
        EXPECT_EQ(runs, 1);
    }
    trigger.notify();
    timers.advance(7s);
    EXPECT_EQ(runs, 1);
}

} // namespace

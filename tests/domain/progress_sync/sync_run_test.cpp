/*
 * Drives the real sync interactor, coordinator and replace queue through whole runs over fakes. A
 * run checks login and network, reads the channels, exchanges with the gateway, then applies the
 * reply and stores the server's time and epoch. A reply with another epoch leads to a second,
 * empty exchange whose snapshot replaces the local progress. Tests without `autoReply` hold a run
 * open at the gateway, act while it waits and then call `answer`, so the order of `answer` and
 * `settle` matters. The last two tests use the coordinator and the queue alone.
 */
#include "fake_sync_services.h"

#include "common/reactive/first_value.h"
#include "domain/progress_sync/sync_user_progress_interactor.h"
#include "support/await.h"
#include "support/case_name.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kRunCourse{QStringLiteral("cardio")};
const ProgressDelta kRunFavourite = FavoriteQuestionDelta{{7, kRunCourse}, true, false};
const ProgressDelta kMistake = QuestionMistakeDelta{{9, kRunCourse}, true, 3};
constexpr qint64 kStartMs = 1'700'000'000'000;

// Gives suspended coroutines several turns of the event loop, since one resuming may post the
// event that another waits for. The number of turns is fixed, so a run that stays parked at the
// gateway does not block the test.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class SyncRunTest : public ::testing::Test {
protected:
    // Sync time 500 and epoch 4 are the starting point for most checks: a reply with epoch 4
    // continues the same progress, one with epoch 5 replaces it.
    SyncRunTest()
    {
        favourites = std::make_shared<FakeChannel>(deltaKindOf<FavoriteQuestionDelta>(), ProgressDeltas{kRunFavourite});
        mistakes = std::make_shared<FakeChannel>(deltaKindOf<QuestionMistakeDelta>(), ProgressDeltas{kMistake});
        state.lastSyncAtMs = 500;
        state.epoch = 4;
    }

    // Built at first use and then kept, so all runs of a test go through the same interactor and
    // compete for the same coordinator.
    SyncUserProgressInteractor &interactor()
    {
        if (!m_interactor) {
            m_interactor = std::make_unique<SyncUserProgressInteractor>(SyncUserProgressInteractor::Services{
                {favourites, mistakes}, coordinator, state, gateway, login, owner, network, applier, queue, clock});
        }
        return *m_interactor;
    }

    // The server's time is fixed at 9000, far from both the stored 500 and the local clock, so a
    // check can tell which of the three was used.
    static ProgressSyncResult reply(qint64 epoch, ProgressDeltas deltas = {})
    {
        return {9000, epoch, std::move(deltas)};
    }

    VirtualTimerSource wall{QDateTime::fromMSecsSinceEpoch(kStartMs)};
    ProgressClock clock{wall};
    FakeLoginState login;
    AnyOwner owner;
    FakeNetwork network;
    FakeSyncState state;
    FakeGateway gateway;
    FakeApplier applier;
    DropProgressSyncCoordinator coordinator;
    ProgressReplaceQueue queue;
    std::shared_ptr<FakeChannel> favourites;
    std::shared_ptr<FakeChannel> mistakes;

private:
    std::unique_ptr<SyncUserProgressInteractor> m_interactor;
};

TEST_F(SyncRunTest, SendsEveryDirtyRowAndAppliesTheReplyOfTheSameEpoch)
{
    // The clock moves while the rows are read: the sync time is the one taken before.
    favourites->onBuild = [this] { wall.advance(std::chrono::seconds(2)); };
    gateway.autoReply = [](const ProgressSyncRequest &) { return reply(4, {kMistake}); };

    await(interactor().run());

    ASSERT_EQ(gateway.requests.size(), 1);
    EXPECT_EQ(gateway.requests[0].lastSyncAtMs, 500);
    EXPECT_EQ(gateway.requests[0].progressEpoch, 4);
    // Both channels end up in one request, in the order in which the interactor was given them.
    EXPECT_EQ(gateway.requests[0].deltas, (ProgressDeltas{kRunFavourite, kMistake}));
    ASSERT_EQ(applier.applied.size(), 1);
    EXPECT_EQ(applier.applied[0].deltas, ProgressDeltas{kMistake});
    // The clock is already 2000 ms further by now; a time taken after reading the rows would give
    // `kStartMs` + 2000 and could cover a change made in between.
    EXPECT_EQ(applier.applied[0].syncAtMs, kStartMs);
    EXPECT_FALSE(applier.applied[0].clearFirst);
    EXPECT_EQ(applier.applied[0].serverNowMs, 9000);
    // The stored sync time comes from the server's 9000, not from the local clock.
    EXPECT_EQ(state.lastSyncAtMs, 9000);
    EXPECT_EQ(state.epoch, 4);
}

TEST_F(SyncRunTest, TheCutOffCoversRowsStampedAheadOfAClockSetBackAndLaterChangesStampAfterIt)
{
    // One hour ahead of the clock the test runs on, as if the row had been stamped before the
    // clock was set back. With the clock's own time as cut-off, this row would look like a change
    // made after the exchange began.
    constexpr qint64 kStampedBeforeTheClockWentBack = kStartMs + 3'600'000;
    mistakes->latestDirtyStamp = kStampedBeforeTheClockWentBack;
    qint64 changedDuringTheExchange = 0;
    // Runs while the rows are read, after the cut-off is settled, so this stamp has to come out
    // larger than the cut-off although the clock itself is an hour behind it.
    favourites->onBuild = [this, &changedDuringTheExchange] { changedDuringTheExchange = clock.stampChange(); };
    gateway.autoReply = [](const ProgressSyncRequest &) { return reply(4); };

    await(interactor().run());

    ASSERT_EQ(applier.applied.size(), 1);
    EXPECT_EQ(applier.applied[0].syncAtMs, kStampedBeforeTheClockWentBack);
    EXPECT_GT(changedDuringTheExchange, kStampedBeforeTheClockWentBack);
}

TEST_F(SyncRunTest, DoesNothingLoggedOutOrOffline)
{
    for (const auto &[loggedIn, online] : {std::pair{false, true}, std::pair{true, false}}) {
        login.loggedIn = loggedIn;
        network.online = online;
        await(interactor().run());
    }
    // No channel was even read, so the checks come before any rows are collected.
    EXPECT_EQ(favourites->builds, 0);
    EXPECT_TRUE(gateway.requests.isEmpty());
    EXPECT_EQ(state.writes, 0);
}

// Whoever asked for the run (the settings page's button, the scheduler) hears nothing of a failed exchange.
TEST_F(SyncRunTest, AFailedExchangeEndsTheRunQuietlyAndChangesNothing)
{
    gateway.autoReply = [](const ProgressSyncRequest &) -> ProgressSyncResult { throw std::runtime_error("401"); };

    EXPECT_NO_THROW(await(interactor().run()));
    // `run` keeps the failure to itself, while `runToCompletion` reports it as false without
    // throwing.
    EXPECT_FALSE(await(interactor().runToCompletion()));

    EXPECT_TRUE(applier.applied.isEmpty());
    EXPECT_EQ(state.writes, 0);
    // The coordinator is free again for the next run.
    gateway.autoReply = [](const ProgressSyncRequest &) { return reply(4); };
    await(interactor().run());
    EXPECT_EQ(applier.applied.size(), 1);
}

TEST_F(SyncRunTest, AnotherEpochReplacesEverythingFromASecondExchangeThatSendsNothing)
{
    // The first request carries epoch 4 and learns of epoch 5; the second carries 5 and gets the
    // snapshot. The two replies differ in their rows, so the check on the applier shows which one
    // was used.
    gateway.autoReply = [](const ProgressSyncRequest &request) {
        return request.progressEpoch == 4 ? reply(5, {kMistake}) : reply(5, {kRunFavourite});
    };

    await(interactor().run());

    ASSERT_EQ(gateway.requests.size(), 2);
    EXPECT_EQ(gateway.requests[1].lastSyncAtMs, 0);
    EXPECT_EQ(gateway.requests[1].progressEpoch, 5);
    EXPECT_TRUE(gateway.requests[1].deltas.empty());
    // The first reply's mistake is left out: rows that come with a changed epoch are not applied
    // on their own.
    ASSERT_EQ(applier.applied.size(), 1);
    EXPECT_EQ(applier.applied[0].deltas, ProgressDeltas{kRunFavourite});
    EXPECT_TRUE(applier.applied[0].clearFirst);
    EXPECT_EQ(state.epoch, 5);
    EXPECT_EQ(state.lastSyncAtMs, 9000);
}

TEST_F(SyncRunTest, AFailedFullResyncKeepsTheOldEpochSoTheNextRunRetries)
{
    struct Case {
        const char *name;
        bool exchangeFails;
        bool applyFails;
    };
    for (const Case &c : {Case{"snapshot exchange fails", true, false}, Case{"snapshot apply fails", false, true}}) {
        SCOPED_TRACE(c.name);
        // Also resets the write count, which the retry at the end of the previous case has raised.
        state = {};
        state.lastSyncAtMs = 500;
        state.epoch = 4;
        gateway.requests.clear();
        applier.failing = c.applyFails;
        gateway.autoReply = [&c](const ProgressSyncRequest &request) -> ProgressSyncResult {
            // Epoch 5 is asked for by the second exchange alone, so the first one succeeds and the
            // failure hits the snapshot.
            if (request.progressEpoch == 5 && c.exchangeFails)
                throw std::runtime_error("connection dropped");
            return reply(5);
        };

        // Unlike a failure in the first exchange, a failure in the full resync reaches the caller.
        EXPECT_THROW(await(interactor().run()), std::runtime_error);

        EXPECT_EQ(state.epoch, 4);
        EXPECT_EQ(state.lastSyncAtMs, 500);
        // The new epoch may be stored only after the snapshot is applied. Stored earlier, the next
        // run would send epoch 5, find it unchanged and skip the replacement.
        EXPECT_EQ(state.writes, 0);

        applier.failing = false;
        gateway.autoReply = [](const ProgressSyncRequest &) { return reply(5); };
        await(interactor().run());
        EXPECT_EQ(state.epoch, 5);
        // Takes the last entry because `applied` is not emptied between the cases.
        EXPECT_TRUE(applier.applied.last().clearFirst);
    }
}

TEST_F(SyncRunTest, ARunWhileAnotherIsActiveIsDropped)
{
    QList<bool> flags;
    auto listening = coordinator.inProgress().subscribe([&](bool running) { flags.append(running); });

    auto first = interactor().run();
    auto second = interactor().run();
    // Finishes while the first run is still waiting for its answer, so the dropped run does not
    // queue up behind it.
    await(std::move(second));
    settle();
    EXPECT_EQ(gateway.requests.size(), 1);

    gateway.answer(reply(4));
    await(std::move(first));
    settle();
    EXPECT_EQ(applier.applied.size(), 1);
    // The leading false is the state delivered on subscribing; the single true shows that the
    // dropped run did not toggle the flag.
    EXPECT_EQ(flags, (QList<bool>{false, true, false}));
}

// A clear, clean-up or logout replaces the local progress while an exchange is in flight: what that exchange
// brings back belongs to the progress that was there before and writes nothing, whether it is a reply, a new
// epoch to adopt or a full resync's snapshot.
TEST_F(SyncRunTest, AReplyFetchedBeforeProgressWasReplacedIsDropped)
{
    struct Case {
        const char *name;
        // 0 means that no sync has been completed yet, which makes another epoch something to
        // adopt, not a reason for a full resync.
        qint64 lastSyncAtMs;
        // Replies that come before the replacement.
        QList<ProgressSyncResult> before;
        ProgressSyncResult after;
        // Counted before the replacement. In the last case the early `reply(5)` has already
        // triggered the second request, so 2 are expected and the replacement falls between that
        // request and its snapshot.
        qsizetype requests;
    };
    const Case cases[] = {
        {"a reply of the same epoch", 500, {}, reply(4, {kRunFavourite}), 1},
        {"a new epoch to adopt on a first sync", 0, {}, reply(5, {kRunFavourite}), 1},
        {"a new epoch whose snapshot is asked for", 500, {}, reply(5), 1},
        {"the full resync's snapshot", 500, {reply(5)}, reply(5, {kRunFavourite}), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state = {};
        state.lastSyncAtMs = c.lastSyncAtMs;
        state.epoch = 4;
        gateway.requests.clear();
        applier.applied.clear();

        auto run = interactor().run();
        settle();
        for (const ProgressSyncResult &early : c.before) {
            gateway.answer(early);
            settle();
        }
        ASSERT_EQ(gateway.requests.size(), c.requests);

        bool replaced = false;
        // Completes although an exchange is open, so a run waiting for the server must not hold
        // the queue.
        await(queue.replace([&]() -> QCoro::Task<> {
            replaced = true;
            co_return;
        }));
        gateway.answer(c.after);
        await(std::move(run));
        settle();

        EXPECT_TRUE(replaced);
        EXPECT_TRUE(applier.applied.isEmpty());
        EXPECT_EQ(state.writes, 0);
        // The stored epoch stays 4 even where the late reply carried 5.
        EXPECT_EQ(state.epoch, 4);
    }
}

TEST_F(SyncRunTest, ARunToCompletionWaitsForTheActiveRunThenExchangesItself)
{
    auto first = interactor().run();
    // Where a plain `run` would be dropped, this one waits; its own request appears after the
    // first run has been answered.
    auto own = interactor().runToCompletion();
    settle();
    ASSERT_EQ(gateway.requests.size(), 1);

    gateway.answer(reply(4));
    await(std::move(first));
    settle();
    ASSERT_EQ(gateway.requests.size(), 2);
    gateway.answer(reply(4));
    EXPECT_TRUE(await(std::move(own)));
}

// One reason for a run to end without an exchange; each row below breaks a single condition and
// leaves the others in order.
struct Incomplete {
    const char *name;
    bool loggedIn;
    bool online;
    bool serverFails;
};

class SyncRunIncomplete : public SyncRunTest, public ::testing::WithParamInterface<Incomplete> {};

TEST_P(SyncRunIncomplete, ARunToCompletionThatCouldNotExchangeSaysSo)
{
    login.loggedIn = GetParam().loggedIn;
    network.online = GetParam().online;
    // The flag is copied into the function, so the reply does not depend on the parameter being
    // read again later.
    gateway.autoReply = [fails = GetParam().serverFails](const ProgressSyncRequest &) -> ProgressSyncResult {
        if (fails)
            throw std::runtime_error("HTTP 500");
        return reply(4);
    };

    EXPECT_FALSE(await(interactor().runToCompletion()));
    EXPECT_TRUE(applier.applied.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Causes, SyncRunIncomplete,
                         ::testing::Values(Incomplete{"logged out", false, true, false},
                                           Incomplete{"offline", true, false, false},
                                           Incomplete{"server error", true, true, true}),
                         byName);

TEST(ProgressSyncCoordinatorTest, ARunThatOutlastsItsCoordinatorEndsWithoutTouchingIt)
{
    auto coordinator = std::make_unique<DropProgressSyncCoordinator>();
    EventSubject<int> gate;
    bool ended = false;
    auto running = coordinator->run([&]() -> QCoro::Task<> {
        auto opened = firstValue(gate.stream());
        co_await std::move(opened);
        ended = true;
    });
    settle();
    // Destroyed while the run is suspended at the gate, so whatever the run does on finishing must
    // not reach back into the coordinator.
    coordinator.reset();

    gate.add(1);
    await(std::move(running));
    EXPECT_TRUE(ended);
}

// The replacement parks on the gate and keeps the queue busy, so the apply behind it cannot start.
// The apply names generation 0, but the queue is at 1 when its turn comes; it returns false and
// its body leaves no line in the log.
TEST(ProgressReplaceQueueTest, RunsOneOperationAtATimeInOrderOfArrival)
{
    ProgressReplaceQueue queue;
    EventSubject<int> gate;
    QStringList log;
    auto first = queue.replace([&]() -> QCoro::Task<> {
        log << QStringLiteral("first starts");
        auto opened = firstValue(gate.stream());
        co_await std::move(opened);
        log << QStringLiteral("first ends");
    });
    auto second = queue.applyIfCurrent(0, [&]() -> QCoro::Task<> {
        log << QStringLiteral("second");
        co_return;
    });
    settle();
    EXPECT_EQ(log, QStringList{QStringLiteral("first starts")});

    gate.add(1);
    await(std::move(first));
    // The replacement started a new generation before the waiting apply got its turn.
    EXPECT_FALSE(await(std::move(second)));
    EXPECT_EQ(log, (QStringList{QStringLiteral("first starts"), QStringLiteral("first ends")}));
    EXPECT_EQ(queue.generation(), 1u);
}

} // namespace

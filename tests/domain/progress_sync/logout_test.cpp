/*
 * Runs the real logout and sync interactors over fakes and a virtual clock. A logout first sends
 * the last changes through `sync`, asks through `confirm` when they could not be sent, then ends
 * the login through `account` and empties the channel and the sync state. The fixture shares one
 * `favourites` channel, one `state` and one `queue` between both interactors, so what an exchange
 * does is visible to the logout. Tests vary the gateway's reply, the user's answer and what
 * happens while the question is open.
 */
#include "fake_sync_services.h"

#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/logout_interactor.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kLogoutCourse{QStringLiteral("cardio")};
const ProgressDelta kLogoutFavourite = FavoriteQuestionDelta{{7, kLogoutCourse}, true, false};

struct FakeAccount final : AccountLogout {
    explicit FakeAccount(FakeLoginState &login) : login(login) {}
    QCoro::Task<> logout() override
    {
        login.loggedIn = false;
        ++logouts;
        co_return;
    }
    FakeLoginState &login;
    int logouts = 0;
};

class LogoutTest : public ::testing::Test {
protected:
    // Sync is switched on because a logout with sync off leaves progress alone. The sync state
    // starts at non-zero values, 500 and 4, so that clearing it to 0 can be told from never having
    // touched it.
    LogoutTest()
    {
        await(settings.setProgressSyncEnabled(true));
        state.lastSyncAtMs = 500;
        state.epoch = 4;
        // A completed exchange leaves nothing dirty.
        gateway.autoReply = [this](const ProgressSyncRequest &) {
            favourites->dirty.clear();
            return ProgressSyncResult{9000, 4, {}};
        };
    }

    // Counts the questions and answers them with `reply`, once a pending `onAsked` has run.
    QCoro::Task<std::optional<bool>> confirm()
    {
        ++questions;
        // Taken out first: the hook may start another logout that asks again.
        const std::function<QCoro::Task<>()> hook = std::exchange(onAsked, nullptr);
        if (hook) {
            auto waiting = hook();
            co_await std::move(waiting);
        }
        // Read after the hook has run, so a hook may still change `reply`.
        std::optional<bool> answer = reply;
        co_return answer;
    }
    // Exactly one clear is expected, so a logout that empties the channel twice fails as well.
    bool cleared() const { return favourites->clears == 1 && state.lastSyncAtMs == 0 && state.epoch == 0; }

    VirtualTimerSource wall;
    ProgressClock clock{wall};
    FakeLoginState login;
    AnyOwner owner;
    FakeNetwork network;
    FakeSyncState state;
    FakeGateway gateway;
    FakeApplier applier;
    DropProgressSyncCoordinator coordinator;
    ProgressReplaceQueue queue;
    std::shared_ptr<FakeChannel> favourites =
        std::make_shared<FakeChannel>(deltaKindOf<FavoriteQuestionDelta>(), ProgressDeltas{kLogoutFavourite});
    // Takes references to the members above, so it has to be declared after them; `logout` below
    // in turn needs `sync`, `account` and `settings`.
    SyncUserProgressInteractor sync{
        {{favourites}, coordinator, state, gateway, login, owner, network, applier, queue, clock}};
    InMemoryKeyValueBox box{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{box};
    FakeAccount account{login};
    LogoutInteractor logout{
        {settings, {{favourites}, state, queue}, sync, login, account, [this] { return confirm(); }, wall}};
    // Stays logged in unless a test says otherwise; an empty value stands for a question closed
    // without an answer.
    std::optional<bool> reply = false;
    std::function<QCoro::Task<>()> onAsked;
    int questions = 0;
};

TEST_F(LogoutTest, SendsTheLastChangesThenEndsTheLoginAndEmptiesProgressAndSyncState)
{
    EXPECT_TRUE(await(logout.run()));

    ASSERT_EQ(gateway.requests.size(), 1);
    EXPECT_EQ(gateway.requests[0].deltas, ProgressDeltas{kLogoutFavourite});
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(account.logouts, 1);
    EXPECT_TRUE(cleared());
}

TEST_F(LogoutTest, UnsentChangesAreDiscardedOnlyWhenTheUserAgrees)
{
    gateway.autoReply = [](const ProgressSyncRequest &) -> ProgressSyncResult { throw std::runtime_error("HTTP 500"); };

    // A plain no and a question without an answer must both keep the user logged in with the
    // changes intact.
    for (const std::optional<bool> stay : {std::optional(false), std::optional<bool>()}) {
        reply = stay;
        EXPECT_FALSE(await(logout.run()));
    }
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(account.logouts, 0);
    EXPECT_EQ(favourites->clears, 0);
    EXPECT_EQ(state.epoch, 4);

    // The changes are still unsent after the two refusals, so the third attempt asks again and
    // this time goes through.
    reply = true;
    EXPECT_TRUE(await(logout.run()));
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(account.logouts, 1);
    EXPECT_TRUE(cleared());
}

// A server that holds the last exchange holds the logout only up to the limit; the changes it has not taken
// are then asked about, as after a failed exchange.
TEST_F(LogoutTest, AServerHoldingTheLastChangesHoldsTheLogoutOnlyUpToTheLimit)
{
    gateway.autoReply.reset();
    std::optional<bool> ended;
    // The interactor and the result are passed as parameters, not captured: the lambda is a
    // temporary that is gone while its coroutine is still suspended, and captures would go with
    // it.
    auto running = [](LogoutInteractor &interactor, std::optional<bool> &into) -> QCoro::Task<> {
        auto run = interactor.run();
        into = co_await std::move(run);
    }(logout, ended);
    ASSERT_EQ(gateway.requests.size(), 1);

    // One millisecond short of the limit the logout must still be waiting, without having asked.
    wall.advance(LogoutInteractor::kLastSyncLimit - std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended.has_value());
    EXPECT_EQ(questions, 0);

    wall.advance(std::chrono::milliseconds(1));
    // The virtual clock has reached the limit, but the resumed coroutines still need the event
    // loop, so this waits up to 5000 ms of real time for them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 5000));
    EXPECT_FALSE(*ended); // the user chose to stay
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(account.logouts, 0);
    EXPECT_EQ(favourites->clears, 0);
}

TEST_F(LogoutTest, AccountRemovalSendsAndAsksNothingAndEmptiesProgress)
{
    // With `true` the dirty favourite is neither sent nor asked about, yet the channel and the
    // sync state are emptied.
    EXPECT_TRUE(await(logout.run(true)));

    EXPECT_TRUE(gateway.requests.isEmpty());
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(account.logouts, 1);
    EXPECT_TRUE(cleared());
}

TEST_F(LogoutTest, WithSyncOffProgressAndSyncStateStay)
{
    await(settings.setProgressSyncEnabled(false));

    EXPECT_TRUE(await(logout.run()));

    EXPECT_TRUE(gateway.requests.isEmpty());
    EXPECT_EQ(account.logouts, 1);
    EXPECT_EQ(favourites->clears, 0);
    EXPECT_EQ(state.epoch, 4);
    EXPECT_EQ(state.lastSyncAtMs, 500);
}

TEST_F(LogoutTest, WaitsForARunningSyncThenSendsItsOwn)
{
    gateway.autoReply.reset();
    auto running = sync.run();
    auto loggingOut = logout.run();
    QCoreApplication::processEvents();
    // The one request belongs to the running sync; the logout has not sent its own yet.
    ASSERT_EQ(gateway.requests.size(), 1);
    EXPECT_EQ(account.logouts, 0);

    gateway.answer(ProgressSyncResult{9000, 4, {}});
    await(std::move(running));
    QCoreApplication::processEvents();
    ASSERT_EQ(gateway.requests.size(), 2);
    // The reply does not change the fake channel's rows, so they are emptied by hand before the
    // answer lets the logout go on.
    favourites->dirty.clear();
    gateway.answer(ProgressSyncResult{9500, 4, {}});

    EXPECT_TRUE(await(std::move(loggingOut)));
    EXPECT_TRUE(cleared());
}

TEST_F(LogoutTest, AReplyArrivingAfterLogoutIsDropped)
{
    gateway.autoReply.reset();
    auto running = sync.run();
    QCoreApplication::processEvents();

    // Does not wait for the open exchange: it finishes while `running` is still suspended at the
    // gateway.
    EXPECT_TRUE(await(logout.run(true)));
    gateway.answer(ProgressSyncResult{9000, 4, {kLogoutFavourite}});
    await(std::move(running));

    EXPECT_TRUE(applier.applied.isEmpty());
    // Would fail if the late reply had written its 9000 or epoch 4 over the zeros left by the
    // logout.
    EXPECT_TRUE(cleared());
}

} // namespace

namespace {

TEST_F(LogoutTest, AnAgreementArrivingAfterTheLoginEndedElsewhereIsDropped)
{
    gateway.autoReply = [](const ProgressSyncRequest &) -> ProgressSyncResult { throw std::runtime_error("HTTP 500"); };
    reply = true;
    // Ends the login while the question is open, so the agreement that follows comes for a login
    // that no longer exists.
    onAsked = [this]() -> QCoro::Task<> {
        auto elsewhere = account.logout();
        co_await std::move(elsewhere);
    };

    EXPECT_FALSE(await(logout.run()));

    // The one logout counted is the hook's own call; the interactor added none.
    EXPECT_EQ(account.logouts, 1);
    EXPECT_EQ(favourites->clears, 0);
    EXPECT_EQ(state.epoch, 4);
}

TEST_F(LogoutTest, ASecondLogoutWhileTheFirstAsksIsDropped)
{
    gateway.autoReply = [](const ProgressSyncRequest &) -> ProgressSyncResult { throw std::runtime_error("HTTP 500"); };
    reply = true;
    // Starts as true so that the check below passes only if the second logout really reported
    // false.
    bool secondEnded = true;
    onAsked = [this, &secondEnded]() -> QCoro::Task<> {
        auto second = logout.run();
        secondEnded = co_await std::move(second);
    };

    EXPECT_TRUE(await(logout.run()));

    EXPECT_FALSE(secondEnded);
    // The second logout ended before reaching the question, and the first one still completed with
    // the user's agreement.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(account.logouts, 1);
    EXPECT_TRUE(cleared());
}

} // namespace

#include "fake_sync_services.h"

#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/logout_interactor.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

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

    // Counts the questions and answers them as the test says.
    LogoutInteractor::ConfirmDiscard confirming(bool answer)
    {
        return [this, answer]() -> QCoro::Task<bool> {
            ++questions;
            co_return answer;
        };
    }
    bool cleared() const { return favourites->clears == 1 && state.lastSyncAtMs == 0 && state.epoch == 0; }

    VirtualTimerSource clock;
    FakeLoginState login;
    FakeNetwork network;
    FakeSyncState state;
    FakeGateway gateway;
    FakeApplier applier;
    DropProgressSyncCoordinator coordinator;
    ProgressReplaceQueue queue;
    std::shared_ptr<FakeChannel> favourites =
        std::make_shared<FakeChannel>(deltaKindOf<FavoriteQuestionDelta>(), ProgressDeltas{kLogoutFavourite});
    SyncUserProgressInteractor sync{{{favourites}, coordinator, state, gateway, login, network, applier, queue, clock}};
    InMemoryKeyValueBox box{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{box};
    FakeAccount account{login};
    LogoutInteractor logout{{settings, {favourites}, state, sync, queue, account}};
    int questions = 0;
};

TEST_F(LogoutTest, SendsTheLastChangesThenEndsTheLoginAndEmptiesProgressAndSyncState)
{
    EXPECT_TRUE(await(logout.run(confirming(false))));

    ASSERT_EQ(gateway.requests.size(), 1);
    EXPECT_EQ(gateway.requests[0].deltas, ProgressDeltas{kLogoutFavourite});
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(account.logouts, 1);
    EXPECT_TRUE(cleared());
}

TEST_F(LogoutTest, UnsentChangesAreDiscardedOnlyWhenTheUserAgrees)
{
    gateway.autoReply = [](const ProgressSyncRequest &) -> ProgressSyncResult { throw std::runtime_error("HTTP 500"); };

    EXPECT_FALSE(await(logout.run(confirming(false))));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(account.logouts, 0);
    EXPECT_EQ(favourites->clears, 0);
    EXPECT_EQ(state.epoch, 4);

    EXPECT_TRUE(await(logout.run(confirming(true))));
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(account.logouts, 1);
    EXPECT_TRUE(cleared());
}

TEST_F(LogoutTest, AccountRemovalSendsAndAsksNothingAndEmptiesProgress)
{
    EXPECT_TRUE(await(logout.run(confirming(false), true)));

    EXPECT_TRUE(gateway.requests.isEmpty());
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(account.logouts, 1);
    EXPECT_TRUE(cleared());
}

TEST_F(LogoutTest, WithSyncOffProgressAndSyncStateStay)
{
    await(settings.setProgressSyncEnabled(false));

    EXPECT_TRUE(await(logout.run(confirming(false))));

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
    auto loggingOut = logout.run(confirming(false));
    QCoreApplication::processEvents();
    ASSERT_EQ(gateway.requests.size(), 1);
    EXPECT_EQ(account.logouts, 0);

    gateway.answer(ProgressSyncResult{9000, 4, {}});
    await(std::move(running));
    QCoreApplication::processEvents();
    ASSERT_EQ(gateway.requests.size(), 2);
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

    EXPECT_TRUE(await(logout.run(confirming(false), true)));
    gateway.answer(ProgressSyncResult{9000, 4, {kLogoutFavourite}});
    await(std::move(running));

    EXPECT_TRUE(applier.applied.isEmpty());
    EXPECT_TRUE(cleared());
}

} // namespace

/*
 * Checks the state behind the progress sync settings: the stored choice, the status text and
 * whether a sync can be asked for. The fixture gives the cubit a callback that counts runs and
 * sends the exchange through a real coordinator, whose inProgress() the cubit also gets. A test
 * that holds the exchange checks the running state first, then answers exchangeEnd and awaits the
 * task before it checks the end. The date shown comes from syncState, which the exchange writes
 * only while online.
 */
#include "courses/screens/profile/sync_progress_settings_cubit.h"
#include "domain/progress_sync/progress_sync_coordinator.h"
#include "profile_fakes.h"
#include "support/await.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// A QDateTime made without a zone is local time, so 9:05 here matches "09:05" in the status text
// in whatever zone the tests run.
qint64 settingsLocalMs(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

// One sync run through the real coordinator; the test decides when the exchange ends and
// whether it reached the server (offline runs store nothing).
class SyncSettingsTest : public ::testing::Test {
protected:
    std::unique_ptr<SyncProgressSettingsCubit> make()
    {
        return std::make_unique<SyncProgressSettingsCubit>(
            settings, syncState,
            [this]() {
                // Counted before the coordinator is asked, so this is the number of requests from
                // the cubit, not of finished exchanges.
                ++runs;
                return coordinator.run([this]() { return exchange(); });
            },
            coordinator.inProgress());
    }

    QCoro::Task<> exchange()
    {
        // A held exchange stays suspended here until the test answers exchangeEnd. The answer's
        // value is not used: online alone decides whether a date is stored.
        if (holdExchange) {
            auto waiting = exchangeEnd.wait();
            co_await std::move(waiting);
        }
        if (online) {
            auto storing = syncState.setLastSyncAtMs(serverTime);
            co_await std::move(storing);
        }
    }

    ProfileSettingsFake settings;
    SyncStateFake syncState;
    DropProgressSyncCoordinator coordinator;
    Pending<bool> exchangeEnd;
    bool holdExchange = false;
    bool online = true;
    qint64 serverTime = settingsLocalMs(2026, 2, 3, 9, 5);
    int runs = 0;
};

TEST_F(SyncSettingsTest, NeverSyncedAndSwitchedOffOffersNothingToRun)
{
    auto cubit = make();
    EXPECT_FALSE(cubit->syncEnabled());
    EXPECT_EQ(cubit->statusText(), "Синхронизация ещё не выполнялась");
    EXPECT_FALSE(cubit->canSyncNow());
    cubit->syncProgressNow();
    EXPECT_EQ(runs, 0);
}

TEST_F(SyncSettingsTest, SwitchingOnStoresTheChoiceAndRunsOneSyncShownWhileItRuns)
{
    holdExchange = true;
    auto cubit = make();
    auto switching = cubit->setSyncProgressEnabled(true);
    EXPECT_EQ(settings.syncChoices, QList<bool>{true});
    EXPECT_TRUE(cubit->syncEnabled());
    EXPECT_EQ(cubit->statusText(), "Идет синхронизация");
    EXPECT_FALSE(cubit->canSyncNow());
    // The switch holds still while the sync runs.
    cubit->onSwitchFlipped(false);
    EXPECT_EQ(settings.syncChoices, QList<bool>{true});

    exchangeEnd.answer(true);
    testing_support::await(std::move(switching));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(cubit->statusText(), "Последняя синхронизация: 03.02.2026 09:05");
    EXPECT_TRUE(cubit->canSyncNow());
}

TEST_F(SyncSettingsTest, SwitchingOffOnlyStoresTheChoiceAndKeepsTheDate)
{
    settings.syncEnabled = true;
    syncState.lastSyncAtMs = settingsLocalMs(2025, 12, 31, 23, 59);
    auto cubit = make();
    testing_support::await(cubit->setSyncProgressEnabled(false));
    EXPECT_EQ(settings.syncChoices, QList<bool>{false});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(cubit->statusText(), "Последняя синхронизация: 31.12.2025 23:59");
}

TEST_F(SyncSettingsTest, ASyncOnRequestWhileOfflineLeavesTheDate)
{
    settings.syncEnabled = true;
    syncState.lastSyncAtMs = settingsLocalMs(2026, 1, 10, 8, 0);
    online = false;
    auto cubit = make();
    cubit->syncProgressNow();
    // Nothing is awaited here, so pending events are processed to let the run settle before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(cubit->syncInProgress());
    EXPECT_EQ(cubit->statusText(), "Последняя синхронизация: 10.01.2026 08:00");
}

TEST_F(SyncSettingsTest, ARunStartedElsewhereShowsAtOnceAndRefreshesTheDate)
{
    holdExchange = true;
    // Started on the coordinator directly, so runs stays 0 and the cubit, made while the exchange
    // is held, has to take the running state from inProgress().
    auto running = coordinator.run([this]() { return exchange(); });
    auto cubit = make();
    EXPECT_EQ(cubit->statusText(), "Идет синхронизация");
    exchangeEnd.answer(true);
    testing_support::await(std::move(running));
    EXPECT_EQ(cubit->statusText(), "Последняя синхронизация: 03.02.2026 09:05");
}

} // namespace
} // namespace tavrimo::testing

/*
 * Checks how settings and sync state are kept in key-value boxes: defaults, key names, kinds of
 * value and the live appearance stream. Most tests write through a repository and read the raw
 * box, or the other way round, which pins the stored format as well as the behaviour. Key watching
 * is tested on its own, and the closing fixture works with a store that can be reopened and whose
 * writes can be made to fail.
 */
#include "../kv/store_fixture.h"
#include "common/reactive/first_value.h"
#include "data/kv/key_value_store_error.h"
#include "data/kv/watch_key.h"
#include "data/user/repositories/hive_sync_state_repository.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "support/await.h"
#include "support/full_disk.h"
#include "support/in_memory_key_value_box.h"

#include <gtest/gtest.h>

using testing_support::await;

namespace tavrimo {
namespace {

class SettingsStoresTest : public ::testing::Test {
protected:
    // The two repositories have separate boxes, so clearing one can be shown to leave the other
    // alone.
    InMemoryKeyValueBox settingsBox{"user_settings"};
    InMemoryKeyValueBox syncBox{"sync_state"};
    UserSettingsRepositoryImpl settings{settingsBox};
    HiveSyncStateRepository syncState{syncBox};

    // Collects what the appearance stream delivers from subscription until the action has
    // returned. The stream begins with the current value, so an empty action yields exactly one
    // element. The subscription ends before the list it writes to goes away.
    std::vector<AppAppearance> appearances(const std::function<void()> &act)
    {
        std::vector<AppAppearance> seen;
        const Subscription subscription = settings.appearance().subscribe([&](AppAppearance a) { seen.push_back(a); });
        act();
        return seen;
    }
};

TEST_F(SettingsStoresTest, FreshInstallationReadsEveryDefault)
{
    EXPECT_EQ(appearances([] {}), std::vector{AppAppearance::system});
    EXPECT_FALSE(settings.isProgressSyncEnabled());
    EXPECT_FALSE(settings.isSyncOfferDialogShown());
    EXPECT_EQ(settings.lastUpdateCheckTime(), std::nullopt);
    EXPECT_FALSE(settings.isUserDataMigrated());
    EXPECT_FALSE(settings.isMultiCasesDataMigrated());
    EXPECT_EQ(syncState.getLastSyncAtMs(), 0);
    EXPECT_EQ(syncState.getProgressEpoch(), 0);
}

TEST_F(SettingsStoresTest, EveryWriteLandsUnderItsKeyWithItsKind)
{
    await(settings.setProgressSyncEnabled(true));
    await(settings.setSyncOfferDialogShown());
    await(settings.setUserDataMigrated());
    await(settings.setMultiCasesDataMigrated());
    // The value is too large for 32 bits and ends in 123 milliseconds, so narrowing it or rounding
    // it to seconds would fail the test.
    const QDateTime checked = QDateTime::fromMSecsSinceEpoch(1'741'170'000'123);
    await(settings.setLastUpdateCheckTime(checked));
    await(syncState.setLastSyncAtMs(1'741'170'000'999));
    await(syncState.setProgressEpoch(3));

    EXPECT_EQ(settingsBox.get("isProgressSyncEnabled"), QVariant(true));
    EXPECT_EQ(settingsBox.get("syncOfferDialogShown"), QVariant(true));
    EXPECT_EQ(settingsBox.get("isUserDataMigrated"), QVariant(true));
    EXPECT_EQ(settingsBox.get("isMultiCasesDataMigrated"), QVariant(true));
    // The time is stored as a plain count of milliseconds since the epoch, not as a date value.
    EXPECT_EQ(settingsBox.get("lastUpdateCheckTime"), QVariant(qint64(1'741'170'000'123)));
    EXPECT_EQ(syncBox.get("last_sync_at_ms"), QVariant(qint64(1'741'170'000'999)));
    EXPECT_EQ(syncBox.get("progress_epoch"), QVariant(qint64(3)));

    EXPECT_TRUE(settings.isProgressSyncEnabled());
    EXPECT_TRUE(settings.isSyncOfferDialogShown());
    EXPECT_TRUE(settings.isUserDataMigrated());
    EXPECT_TRUE(settings.isMultiCasesDataMigrated());
    ASSERT_TRUE(settings.lastUpdateCheckTime());
    EXPECT_EQ(settings.lastUpdateCheckTime()->toMSecsSinceEpoch(), checked.toMSecsSinceEpoch());
    // The stored number carries no time zone; the repository hands it back as local time.
    EXPECT_EQ(settings.lastUpdateCheckTime()->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(syncState.getLastSyncAtMs(), 1'741'170'000'999);
    EXPECT_EQ(syncState.getProgressEpoch(), 3);

    // Off must be storable after on, so the setter has to overwrite the earlier value.
    await(settings.setProgressSyncEnabled(false));
    EXPECT_FALSE(settings.isProgressSyncEnabled());
}

TEST_F(SettingsStoresTest, StoredAppearanceIndexReadsBack)
{
    struct Case {
        QVariant stored;
        AppAppearance expected;
    };
    // Indexes 0, 1 and 2 map to dark, light and system. Both int and qint64 are accepted as an
    // index. Numbers outside the range, such as 3 and -1, fall back to system, and so does the
    // string "1", which is not converted to a number.
    for (const Case &c : {Case{0, AppAppearance::dark}, Case{1, AppAppearance::light}, Case{2, AppAppearance::system},
                          Case{qint64(1), AppAppearance::light}, Case{3, AppAppearance::system},
                          Case{-1, AppAppearance::system}, Case{"1", AppAppearance::system}}) {
        await(settingsBox.put("appearance", c.stored));
        EXPECT_EQ(appearances([] {}), std::vector{c.expected}) << c.stored.toString().toStdString();
    }
}

TEST_F(SettingsStoresTest, SavedAppearanceReachesListeningAndLaterStreams)
{
    const auto seen = appearances([&] {
        await(settings.saveAppearance(AppAppearance::light));
        await(settings.saveAppearance(AppAppearance::dark));
    });
    EXPECT_EQ(seen, (std::vector{AppAppearance::system, AppAppearance::light, AppAppearance::dark}));
    // Dark is written as index 0, a stored value that must not be mistaken for a missing one.
    EXPECT_EQ(settingsBox.get("appearance"), QVariant(0));
    EXPECT_EQ(appearances([] {}), std::vector{AppAppearance::dark});

    // The key is removed behind the repository's back, and the open stream still reports the
    // return to the default.
    const auto afterRemoval = appearances([&] { await(settingsBox.remove("appearance")); });
    EXPECT_EQ(afterRemoval, (std::vector{AppAppearance::dark, AppAppearance::system}));
}

TEST_F(SettingsStoresTest, ValueOfAnotherKindReadsAsTheDefault)
{
    // Converting these values would hide the mismatch: QVariant turns "yes" into true, and true
    // into 1 for a number. The expected defaults show that the kind is checked before the value is
    // used.
    await(settingsBox.put("isProgressSyncEnabled", "yes"));
    await(settingsBox.put("lastUpdateCheckTime", "yesterday"));
    await(syncBox.put("progress_epoch", true));
    EXPECT_FALSE(settings.isProgressSyncEnabled());
    EXPECT_EQ(settings.lastUpdateCheckTime(), std::nullopt);
    EXPECT_EQ(syncState.getProgressEpoch(), 0);
}

TEST_F(SettingsStoresTest, ClearEmptiesOnlyTheSyncState)
{
    await(settings.setProgressSyncEnabled(true));
    await(syncState.setLastSyncAtMs(5));
    await(syncState.setProgressEpoch(2));
    await(syncState.clear());
    EXPECT_EQ(syncState.getLastSyncAtMs(), 0);
    EXPECT_EQ(syncState.getProgressEpoch(), 0);
    // Clearing removes the keys themselves and does not write zeros, which the two getters alone
    // could not tell apart.
    EXPECT_TRUE(syncBox.keys().isEmpty());
    EXPECT_TRUE(settings.isProgressSyncEnabled());
}

TEST(WatchKeyTest, StartsWithTheStoredValueAndFollowsOnlyItsKey)
{
    InMemoryKeyValueBox box("b");
    await(box.put("k", 1));
    std::vector<QVariant> seen;
    // Three deliveries are expected: the stored 1, the new 2, and an invalid QVariant for the
    // removal. The 5 belongs to another key, and the 3 comes after the cancellation.
    Subscription subscription = watchKey(box, "k").subscribe([&](const QVariant &v) { seen.push_back(v); });
    await(box.put("other", 5));
    await(box.put("k", 2));
    await(box.remove("k"));
    subscription.cancel();
    await(box.put("k", 3));
    EXPECT_EQ(seen, (std::vector<QVariant>{1, 2, QVariant()}));
}

} // namespace

namespace {

class AppearanceOnDiskTest : public StoreFixture {};

// The choice shows at once either way; a disk that refuses it makes the save fail, for the user to be
// told, and leaves the stored choice as it was for the next start.
TEST_F(AppearanceOnDiskTest, AChoiceTheDiskRefusesFailsAndKeepsTheStoredOne)
{
    {
        // The first repository and its subscription end with this block, so neither is in use when
        // the store is reopened.
        UserSettingsRepositoryImpl settings{open("user_settings")};
        await(settings.saveAppearance(AppAppearance::light));
        std::vector<AppAppearance> seen;
        const Subscription watching = settings.appearance().subscribe([&](AppAppearance a) { seen.push_back(a); });
        {
            // Writes are refused only within this inner block; the save above it must succeed to
            // give the disk something to keep.
            testing_support::FullDisk full;
            EXPECT_THROW(await(settings.saveAppearance(AppAppearance::dark)), KeyValueStoreError);
        }
        EXPECT_EQ(seen, (std::vector{AppAppearance::light, AppAppearance::dark}));
    }
    // Reopening is what reveals the disk's content, since the listeners of the running repository
    // were already shown dark.
    reopen();
    UserSettingsRepositoryImpl settings{open("user_settings")};
    EXPECT_EQ(testing_support::await(firstValue(settings.appearance())), AppAppearance::light);
}

} // namespace
} // namespace tavrimo

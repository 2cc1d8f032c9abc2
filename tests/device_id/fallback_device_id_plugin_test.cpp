/*
 * Checks the device id plugin that keeps a generated id in the shared preferences. Calls run
 * through a real preferences object and method channel to an in-memory host, whose map and failure
 * switches let the tests see what was stored and make the store fail. The id has to stay the same
 * across calls, plugin instances and concurrent first use.
 */
#include "device_id/fallback_device_id_plugin.h"
#include "in_memory_preferences_host.h"
#include "support/await.h"

#include <QRegularExpression>
#include <QUuid>
#include <gtest/gtest.h>

using testing_support::await;

namespace tavrimo {
namespace {

// The messenger is declared first because the host and the preferences are both built on it.
class FallbackDeviceIdPluginTest : public ::testing::Test {
protected:
    engine::BinaryMessenger messenger;
    testing::InMemoryPreferencesHost host{messenger};
    SharedPreferences preferences{messenger};
};

TEST_F(FallbackDeviceIdPluginTest, CreatesAVersion4UuidOnceAndKeepsIt)
{
    FallbackDeviceIdPlugin plugin(preferences);
    const QString first = await(plugin.getDeviceId());
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(first)
                    .hasMatch())
        << first.toStdString();
    EXPECT_EQ(host.values.value("device_id_fallback"), first);
    EXPECT_EQ(await(plugin.getDeviceId()), first);

    // A new plugin over the same preferences has no memory of the first, so an equal id must come
    // from the store.
    FallbackDeviceIdPlugin afterRestart(preferences);
    EXPECT_EQ(await(afterRestart.getDeviceId()), first);
}

TEST_F(FallbackDeviceIdPluginTest, ConcurrentFirstCallsShareOneId)
{
    FallbackDeviceIdPlugin plugin(preferences);
    // Both calls start before either is awaited. If each made its own id, the results would differ
    // or one would not match the stored value.
    auto first = plugin.getDeviceId();
    auto second = plugin.getDeviceId();
    const QString firstId = await(std::move(first));
    EXPECT_EQ(await(std::move(second)), firstId);
    EXPECT_EQ(host.values.value("device_id_fallback"), firstId);
}

TEST_F(FallbackDeviceIdPluginTest, StoredIdIsReturnedAsIs)
{
    host.values.insert("device_id_fallback", "0f8fad5b-d9cb-469f-a165-70867728950e");
    FallbackDeviceIdPlugin plugin(preferences);
    EXPECT_EQ(await(plugin.getDeviceId()), "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST_F(FallbackDeviceIdPluginTest, StoreFailuresReachTheCaller)
{
    FallbackDeviceIdPlugin plugin(preferences);
    // The host now answers the write with false, which is no channel error, so the failure has to
    // be recognised from that answer.
    host.refuseWrites = true;
    EXPECT_THROW(await(plugin.getDeviceId()), PreferencesStoreError) << "an id that was not kept is no id";
    host.refuseWrites = false;
    host.failing = true;
    // This also shows that the id from the refused write was not kept in memory: it would have
    // been returned here without asking the store.
    EXPECT_THROW(await(plugin.getDeviceId()), engine::PlatformException);

    // No handler is registered on this messenger, so the call finds nobody to answer it.
    engine::BinaryMessenger noHost;
    SharedPreferences unanswered(noHost);
    FallbackDeviceIdPlugin orphan(unanswered);
    EXPECT_THROW(await(orphan.getDeviceId()), engine::MissingPluginException);
}

TEST_F(FallbackDeviceIdPluginTest, TimeZoneIsTheSystemsIanaName)
{
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Asia/Yekaterinburg");
    FallbackDeviceIdPlugin plugin(preferences);
    const std::optional<QString> zone = await(plugin.getTimezoneIana());
    // A null value means TZ was unset, which differs from set but empty, so it is removed again
    // and not set to an empty text.
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    EXPECT_EQ(zone, "Asia/Yekaterinburg");
}

TEST_F(FallbackDeviceIdPluginTest, PreferencesRemoveDropsTheValue)
{
    host.values.insert("k", "v");
    await(preferences.remove("k"));
    // For a missing key the host answers with an invalid variant, which has to read as no value.
    EXPECT_EQ(await(preferences.getString("k")), std::nullopt);
}

} // namespace
} // namespace tavrimo

/*
 * Exercises the host's plugins the way a client does: by name over a method channel, with the
 * reply or the exception as the only evidence. The fixture registers every generated plugin on a
 * messenger of its own, and its call helper sends one request and waits for the answer, so each
 * test reads as plain synchronous code. The last test leaves the registry out: it puts a scripted
 * handler behind the secure-storage channel, feeds it chosen keychain results, and watches whether
 * the real token provider asks for a delete.
 */
#include "channels/channel_names.h"
#include "channels/secure_storage_codes.h"
#include "data/device/auth_token_provider_impl.h"
#include "engine/method_channel.h"
#include "engine/plugin_registry.h"
#include "generated_plugin_registrant.h"
#include "plugins/secure_storage_plugin.h"
#include "support/await.h"
#include "support/folder_token_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

// Each test gets a fresh messenger and registry, but what plugins keep outside them, such as
// stored preferences, outlasts the test.
class HostPlugins : public ::testing::Test {
protected:
    void SetUp() override { registerGeneratedPlugins(registry); }

    // Blocks until the reply arrives; a failed call comes out as an exception in the test body,
    // which is what the EXPECT_THROW checks rely on. The client is a local that stays alive
    // through the wait.
    QVariant call(const QString &channel, const QString &method, const QVariant &arguments = {})
    {
        const engine::MethodChannel client(channel, messenger);
        return await(client.invokeMethod(method, arguments));
    }

    // Declared before the registry, which is built on it and must be destroyed first.
    engine::BinaryMessenger messenger;
    engine::PluginRegistry registry{messenger};
};

TEST_F(HostPlugins, RegistersTheTenPluginsInOrder)
{
    // Compares order as well as content, so a new plugin has to be added here at its place in the
    // registration.
    EXPECT_EQ(registry.registeredKeys(),
              (QStringList{"WebViewPlugin", "SecureStoragePlugin", "PackageInfoPlugin", "PathProviderPlugin",
                           "CrashReportingPlugin", "SharePlugin", "SharedPreferencesPlugin", "ImageCacheStorePlugin",
                           "SqlcipherPlugin", "UrlLauncherPlugin"}));
}

struct ChannelWithoutNativeSide {
    const char *channel;
    const char *method;
};

class ChannelsWithoutNativeSide : public HostPlugins, public ::testing::WithParamInterface<ChannelWithoutNativeSide> {};

TEST_P(ChannelsWithoutNativeSide, FailAsMissingPlugin)
{
    // This exception means that nobody handled the call; a plugin that handles a call and refuses
    // it raises PlatformException instead.
    EXPECT_THROW(call(GetParam().channel, GetParam().method), engine::MissingPluginException);
}

// The case name is the method alone, since a channel name has dots, which a test name may not
// contain. Methods listed here must therefore differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Host, ChannelsWithoutNativeSide,
    ::testing::Values(ChannelWithoutNativeSide{"ru.tavrimo.push_notifications", "requestPermission"},
                      ChannelWithoutNativeSide{"ru.tavrimo.push_notifications", "getTokenWithProvider"},
                      ChannelWithoutNativeSide{"ru.tavrimo.device_id", "getDeviceId"}),
    [](const auto &info) { return std::string(info.param.method); });

TEST_F(HostPlugins, PathProviderAnswersAnExistingDocumentsFolder)
{
    const QString folder = call("tavrimo/path_provider", "getApplicationDocumentsDirectory").toString();
    // Checked separately because QDir takes an empty path for the current directory, which would
    // pass the existence check below.
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QDir(folder).exists());
    // A method that a registered plugin does not know fails just like a channel without a plugin.
    EXPECT_THROW(call("tavrimo/path_provider", "getDownloadsDirectory"), engine::MissingPluginException);
}

TEST_F(HostPlugins, PreferencesKeepAString)
{
    // The key is removed first, so a value left by an interrupted run cannot spoil the check for
    // absence, and again at the end. An absent key reads as an invalid QVariant, not as an error.
    const QVariantMap key{{"key", "device_id_fallback_test"}};
    call("tavrimo/shared_preferences", "remove", key);
    EXPECT_FALSE(call("tavrimo/shared_preferences", "getString", key).isValid());

    EXPECT_EQ(call("tavrimo/shared_preferences", "setString",
                   QVariantMap{{"key", "device_id_fallback_test"}, {"value", "abc"}}),
              QVariant(true));
    EXPECT_EQ(call("tavrimo/shared_preferences", "getString", key), QVariant("abc"));
    call("tavrimo/shared_preferences", "remove", key);
}

TEST_F(HostPlugins, ABadArgumentIsAnErrorNotACrash)
{
    EXPECT_THROW(call("tavrimo/shared_preferences", "getString", QVariantMap{{"key", 5}}), engine::PlatformException);
}

TEST_F(HostPlugins, PackageInfoSplitsVersionAndBuildNumber)
{
    // Set before the call, which splits it at the plus sign: "1.4.2+37" gives version "1.4.2" and
    // build number "37". The value is process-wide and stays set after this test.
    QCoreApplication::setApplicationVersion("1.4.2+37");
    const QVariantMap info = call("tavrimo/package_info", "getAll").toMap();
    EXPECT_EQ(info.value("version"), "1.4.2");
    EXPECT_EQ(info.value("buildNumber"), "37");
}

TEST_F(HostPlugins, EncryptedSqliteLibraryAnswersItsCipherVersion)
{
    // Prefixes, so any text after the version number passes; moving to another library release
    // means changing both lines.
    EXPECT_TRUE(call("tavrimo/sqlcipher", "getCipherVersion").toString().startsWith("4.5.5"));
    EXPECT_TRUE(call("tavrimo/sqlcipher", "getSqliteVersion").toString().startsWith("3.42"));
}

struct UrlCase {
    const char *name;
    const char *url;
    bool launchable;
};

class UrlLauncher : public HostPlugins, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(UrlLauncher, OpensOnlyWebAndMailAddresses)
{
    // A refused address is answered with false and not with an exception, even when it is no URL
    // at all.
    EXPECT_EQ(call("tavrimo/url_launcher", "canLaunch", QVariantMap{{"url", GetParam().url}}),
              QVariant(GetParam().launchable));
}

INSTANTIATE_TEST_SUITE_P(Host, UrlLauncher,
                         ::testing::Values(UrlCase{"web", "https://example.org/faq", true},
                                           UrlCase{"mail", "mailto:help@example.org", true},
                                           UrlCase{"localFile", "file:///etc/passwd", false},
                                           UrlCase{"script", "javascript:alert(1)", false},
                                           UrlCase{"garbage", "not a url", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HostPlugins, WebViewShowsOnlySecurePages)
{
    EXPECT_EQ(call("tavrimo/web_view", "isAvailable"), QVariant(true));
    EXPECT_EQ(call("tavrimo/web_view", "canShow", QVariantMap{{"url", "https://example.org"}}), QVariant(true));
    EXPECT_EQ(call("tavrimo/web_view", "canShow", QVariantMap{{"url", "http://example.org"}}), QVariant(false));
}

TEST_F(HostPlugins, OtherPluginsAnswerTheirChannels)
{
    EXPECT_FALSE(call("tavrimo/crash_reporting", "loadContexts").toMap().value("arch").toString().isEmpty());
    EXPECT_TRUE(QDir(call("tavrimo/image_cache_store", "getCacheFolder").toString()).exists());
    EXPECT_EQ(call("tavrimo/image_cache_store", "clear"), QVariant(true));
    EXPECT_THROW(call("tavrimo/share", "shareFile", QVariantMap{{"path", "/no/such/file"}}), engine::PlatformException);
}

// The token store and the keychain plugin agree on the one failure that removes the entry: stored bytes
// that are not text. A keychain that cannot be reached, is locked or refuses leaves the entry alone.
TEST(SecureStorageContract, TokenStoreRemovesTheEntryOnlyWhenItsBytesAreNotText)
{
    // Each row is one keychain result and what must follow from it. "No entry" and "not text" both
    // yield an absent token, so only the delete count tells them apart: 0 for the first, 1 for the
    // second. The bytes ff fe 80 are not valid UTF-8.
    const struct {
        const char *name;
        QKeychain::Error error;
        QByteArray stored;
        std::optional<QString> token; // what the read yields when it does not fail
        QLatin1StringView failure; // the code the read fails with, if it does
        bool removed;
    } cases[] = {
        {"an entry that is text", QKeychain::NoError, "token-1", QStringLiteral("token-1"), {}, false},
        {"no entry", QKeychain::EntryNotFound, {}, std::nullopt, {}, false},
        {"an entry that is not text", QKeychain::NoError, "\xff\xfe\x80", std::nullopt, {}, true},
        {"a busy store", QKeychain::OtherError, {}, std::nullopt, channels::secure_storage::kStoreError, false},
        {"a locked store", QKeychain::AccessDenied, {}, std::nullopt, channels::secure_storage::kLockedStore, false},
        {"denied by the user",
         QKeychain::AccessDeniedByUser,
         {},
         std::nullopt,
         channels::secure_storage::kStoreError,
         false},
        {"no keychain", QKeychain::NoBackendAvailable, {}, std::nullopt, channels::secure_storage::kNoStore, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new messenger, handler and counter for each row, so no delete carries over from the
        // row before.
        engine::BinaryMessenger messenger;
        const QString channel = QString(channels::kSecureStorage);
        engine::MethodChannel nativeSide(channel, messenger);
        int deletes = 0;
        // Stands in for the plugin: deletes are only counted and reported as done, while any other
        // method is answered as a read by the plugin's own translation of keychain results.
        nativeSide.setMethodCallHandler([&](const engine::MethodCall &call, const engine::MethodResult &result) {
            if (call.method == QStringLiteral("delete")) {
                ++deletes;
                result.success({});
            } else {
                SecureStoragePlugin::answerRead(c.error, QStringLiteral("failed"), c.stored, result);
            }
        });
        testing_support::FolderTokenEntry tokenEntry;
        tavrimo::AuthTokenProviderImpl tokens{engine::MethodChannel(channel, messenger), tokenEntry};
        if (!c.failure.isEmpty()) {
            try {
                await(tokens.getAuthToken());
                // Not FAIL, which would return from the test and leave the delete count and the
                // remaining rows unchecked.
                ADD_FAILURE() << "the read did not fail";
            } catch (const engine::PlatformException &error) {
                EXPECT_EQ(error.code, QString(c.failure));
            }
        } else {
            EXPECT_EQ(await(tokens.getAuthToken()), c.token);
        }
        // Checked right after the read, so a removal has to be requested before the read
        // completes.
        EXPECT_EQ(deletes, c.removed ? 1 : 0);
    }
}

} // namespace

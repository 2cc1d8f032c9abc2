#include "channels/secure_storage_codes.h"
#include "data/device/auth_token_provider_impl.h"
#include "engine/binary_messenger.h"
#include "engine/plugin_registry.h"
#include "plugins/secure_storage_plugin.h"
#include "support/await.h"
#include "support/folder_token_entry.h"
#include "support/private_session_bus.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using testing_support::await;
using testing_support::PrivateSessionBus;

namespace {

// The host's secure-storage plugin over the system's keychain, on a messenger of its own.
struct KeychainHost {
    KeychainHost()
    {
        engine::PluginRegistrar &registrar = registry.registrarForPlugin(QStringLiteral("SecureStoragePlugin"));
        registrar.addPlugin(std::make_unique<SecureStoragePlugin>(registrar));
    }

    engine::MethodChannel channel() { return {QString(channels::kSecureStorage), messenger}; }

    engine::BinaryMessenger messenger;
    engine::PluginRegistry registry{messenger};
};

class SecretStoreFixture : public ::testing::Test {
protected:
    void SetUp() override { host.emplace(); }

    engine::MethodChannel channel() { return host->channel(); }

    std::optional<KeychainHost> host;
    testing_support::FolderTokenEntry tokenEntry;
};

// One plugin, so one keychain thread, for the whole suite: the store library answers an unlock prompt on the
// thread that first used it, as in the program, where there is only one.
class SecretServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (PrivateSessionBus::forProcess().start(true))
            host = std::make_unique<KeychainHost>();
    }
    static void TearDownTestSuite() { host.reset(); }

    void SetUp() override
    {
        if (!host)
            GTEST_SKIP() << "no dbus-daemon and gnome-keyring-daemon, or a bus was already used by this process";
    }

    static engine::MethodChannel channel() { return host->channel(); }

    static inline std::unique_ptr<KeychainHost> host;
    testing_support::FolderTokenEntry tokenEntry;
};

TEST_F(SecretServiceTest, TheTokenOutlivesTheProcessInTheKeyringAndNowhereInClear)
{
    const QString token = QStringLiteral("token-3f9c1a7e5d");
    tavrimo::AuthTokenProviderImpl writer{channel(), tokenEntry};
    await(writer.saveAuthToken(token));

    tavrimo::AuthTokenProviderImpl restarted{channel(), tokenEntry}; // nothing in memory
    EXPECT_EQ(await(restarted.getAuthToken()), token);

    QDirIterator files(PrivateSessionBus::forProcess().home.path(), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            EXPECT_FALSE(file.readAll().contains(token.toUtf8())) << file.fileName().toStdString();
    }

    await(restarted.deleteAuthToken());
    tavrimo::AuthTokenProviderImpl afterLogout{channel(), tokenEntry};
    EXPECT_EQ(await(afterLogout.getAuthToken()), std::nullopt);
}

// A keyring that is locked, its unlock prompt dismissed: the entry is there, so a read fails as a locked store (the
// login stays) and does not yield an absent token, and a removal fails the same way and is not taken for done (the
// logout waits); once the keyring is unlocked, the next start reads the entry.
TEST_F(SecretServiceTest, ALockedKeyringWhoseUnlockIsDismissedKeepsItsEntryAndSaysSo)
{
    const struct {
        const char *name;
        std::function<QCoro::Task<>(tavrimo::AuthTokenProviderImpl &)> operation;
    } cases[] = {
        {"a read", [](tavrimo::AuthTokenProviderImpl &tokens) -> QCoro::Task<> { co_await tokens.getAuthToken(); }},
        {"a removal", [](tavrimo::AuthTokenProviderImpl &tokens) { return tokens.deleteAuthToken(); }},
    };
    PrivateSessionBus &bus = PrivateSessionBus::forProcess();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString token = QStringLiteral("token-locked-5e21");
        tavrimo::AuthTokenProviderImpl writer{channel(), tokenEntry};
        await(writer.saveAuthToken(token));
        ASSERT_TRUE(bus.lockKeyring());

        tavrimo::AuthTokenProviderImpl locked{channel(), tokenEntry};
        try {
            await(c.operation(locked));
            ADD_FAILURE() << "the locked keyring answered as if it had been unlocked";
        } catch (const engine::PlatformException &error) {
            EXPECT_EQ(error.code, QString(channels::secure_storage::kLockedStore));
        }

        ASSERT_TRUE(bus.unlockKeyring());
        tavrimo::AuthTokenProviderImpl nextStart{channel(), tokenEntry};
        EXPECT_EQ(await(nextStart.getAuthToken()), token);
        await(nextStart.deleteAuthToken());
    }
}

class NoSecretServiceTest : public SecretStoreFixture {
protected:
    static void SetUpTestSuite() { available = PrivateSessionBus::forProcess().start(false); }

    void SetUp() override
    {
        if (!available)
            GTEST_SKIP() << "no dbus-daemon, or a bus was already used by this process";
        SecretStoreFixture::SetUp();
    }

    static inline bool available = false;
};

// Without a secret store the write fails as a store error; the token is kept in memory only and
// nothing is written in its place.
TEST_F(NoSecretServiceTest, TheTokenIsKeptForTheSessionOnlyAndNeverInClear)
{
    const QString token = QStringLiteral("token-no-store-81b2");
    tavrimo::AuthTokenProviderImpl tokens{channel(), tokenEntry};
    try {
        await(tokens.saveAuthToken(token));
        FAIL() << "the write reported success without a secret store";
    } catch (const engine::PlatformException &error) {
        EXPECT_EQ(error.code, QString(channels::secure_storage::kStoreError));
    }
    EXPECT_EQ(await(tokens.getAuthToken()), token);

    QDirIterator files(PrivateSessionBus::forProcess().home.path(), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            EXPECT_FALSE(file.readAll().contains(token.toUtf8())) << file.fileName().toStdString();
    }
}

} // namespace

// Neither a bus address nor a bus where GLib would look for one; both are back as they were afterwards.
class NoSessionBusTest : public SecretStoreFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emptyRuntime.isValid());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", emptyRuntime.path().toUtf8());
        SecretStoreFixture::SetUp();
    }

    void TearDown() override
    {
        for (const auto &[name, value] :
             {std::pair{"DBUS_SESSION_BUS_ADDRESS", busAddress}, {"XDG_RUNTIME_DIR", runtime}}) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    const QByteArray busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir emptyRuntime;
};

// Without a bus every read would fork a bus helper (the whole process, every thread stalled) only to fail: the
// store answers at once that there is none.
TEST_F(NoSessionBusTest, TheStoreAnswersAtOnceThatThereIsNone)
{
    try {
        await(channel().invokeMethod(QStringLiteral("read"),
                                     QVariantMap{{QStringLiteral("key"), QStringLiteral("token")}}));
        FAIL() << "a read without a bus succeeded";
    } catch (const engine::PlatformException &error) {
        EXPECT_EQ(error.code, QString(channels::secure_storage::kNoStore));
    }
}

// The session bus goes away under a running program (its daemon ends). The program keeps running, where GLib
// would end it from the keychain's thread, and the store counts as unreachable from then on. The case runs in
// a process of its own, which ends with its finding.
class SessionBusGoneTest : public SecretStoreFixture {
protected:
    // 0 when the process outlived its bus and a later read found no store; else says what went wrong.
    int readAfterTheBusEnds()
    {
        PrivateSessionBus bus;
        if (!bus.start(true))
            return failed("the bus and its keyring did not start");
        tavrimo::AuthTokenProviderImpl before{channel(), tokenEntry};
        if (await(before.getAuthToken()))
            return failed("the new keyring held a token");
        bus.end();
        // GLib ends the process within half a second of the bus's end.
        QTest::qWait(2'000);
        tavrimo::AuthTokenProviderImpl after{channel(), tokenEntry};
        try {
            await(after.getAuthToken());
        } catch (const engine::PlatformException &error) {
            return error.code == channels::secure_storage::kNoStore ? 0 : failed(error.code.toUtf8());
        }
        return failed("a read without a bus succeeded");
    }

    static int failed(const QByteArray &why)
    {
        std::fprintf(stderr, "%s\n", why.constData());
        return 1;
    }
};

TEST_F(SessionBusGoneTest, TheProgramOutlivesItsBusAndTheStoreCountsAsUnreachable)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
        GTEST_SKIP() << "no dbus-daemon or gnome-keyring-daemon";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(readAfterTheBusEnds()), ::testing::ExitedWithCode(0), "");
}

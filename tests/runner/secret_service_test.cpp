#include "channels/secure_storage_codes.h"
#include "data/device/auth_token_provider_impl.h"
#include "engine/binary_messenger.h"
#include "engine/plugin_registry.h"
#include "plugins/secure_storage_plugin.h"
#include "support/await.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

// A session bus of the test's own, optionally with a keyring daemon on it, so the system's
// real secret store is exercised without touching the user's. The process keeps talking to
// the first bus it reached, so only the first such suite of a process runs. The bus stays up
// until the process ends: the secret store's connection ends the whole process (SIGTERM) once
// its bus goes, which would kill every case that runs after.
class PrivateSessionBus {
public:
    static PrivateSessionBus &forProcess()
    {
        static PrivateSessionBus bus;
        return bus;
    }

    bool start(bool withKeyring)
    {
        const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (m_used || dbus.isEmpty() || (withKeyring && keyring.isEmpty()))
            return false;
        m_used = true;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        bus.setProcessEnvironment(env);
        bus.start(dbus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!bus.waitForReadyRead(10'000))
            return false;
        const QByteArray address = bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        if (withKeyring) {
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
            daemon.setProcessEnvironment(env);
            daemon.start(
                keyring,
                {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
            daemon.write("keyring-password\n");
            daemon.closeWriteChannel();
            if (!daemon.waitForStarted(10'000))
                return false;
        }
        return true;
    }

    ~PrivateSessionBus()
    {
        for (QProcess *process : {&daemon, &bus}) {
            process->terminate();
            process->waitForFinished(5'000);
        }
    }

    QTemporaryDir home;
    QProcess bus;
    QProcess daemon;

private:
    PrivateSessionBus() = default;

    bool m_used = false;
};

class SecretStoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PluginRegistrar &registrar = registry.registrarForPlugin(QStringLiteral("SecureStoragePlugin"));
        registrar.addPlugin(std::make_unique<SecureStoragePlugin>(registrar));
    }

    engine::MethodChannel channel() { return {QString(channels::kSecureStorage), messenger}; }

    engine::BinaryMessenger messenger;
    engine::PluginRegistry registry{messenger};
};

class SecretServiceTest : public SecretStoreFixture {
protected:
    static void SetUpTestSuite() { available = PrivateSessionBus::forProcess().start(true); }

    void SetUp() override
    {
        if (!available)
            GTEST_SKIP() << "no dbus-daemon and gnome-keyring-daemon, or a bus was already used by this process";
        SecretStoreFixture::SetUp();
    }

    static inline bool available = false;
};

TEST_F(SecretServiceTest, TheTokenOutlivesTheProcessInTheKeyringAndNowhereInClear)
{
    const QString token = QStringLiteral("token-3f9c1a7e5d");
    tavrimo::AuthTokenProviderImpl writer{channel()};
    // The daemon takes a moment to own its bus name (long on a busy machine): the first writes may find no
    // service.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            try {
                await(writer.saveAuthToken(token));
                return true;
            } catch (const engine::PlatformException &) {
                return false;
            }
        },
        60'000));

    tavrimo::AuthTokenProviderImpl restarted{channel()}; // nothing in memory
    EXPECT_EQ(await(restarted.getAuthToken()), token);

    QDirIterator files(PrivateSessionBus::forProcess().home.path(), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            EXPECT_FALSE(file.readAll().contains(token.toUtf8())) << file.fileName().toStdString();
    }

    await(restarted.deleteAuthToken());
    tavrimo::AuthTokenProviderImpl afterLogout{channel()};
    EXPECT_EQ(await(afterLogout.getAuthToken()), std::nullopt);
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
    tavrimo::AuthTokenProviderImpl tokens{channel()};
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

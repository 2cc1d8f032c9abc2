/*
 * Checks on which thread, and how often, the login token's store is used. The token provider sends
 * its requests over a method channel to the real storage plugin, which works on a keychain kept in
 * memory. That keychain notes the calling thread in a record shared with the test, and the test
 * compares it with its own thread, which stands for the UI thread.
 */
#include "channels/channel_names.h"
#include "data/device/auth_token_provider_impl.h"
#include "engine/binary_messenger.h"
#include "engine/plugin_registry.h"
#include "plugins/secure_storage_plugin.h"
#include "support/await.h"
#include "support/folder_token_entry.h"

#include <QHash>
#include <QMutex>
#include <QThread>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

// What a keychain kept in memory was asked, and on which thread.
struct KeychainRecord {
    // Guards the other fields, which the keychain fills on its calling thread and the test reads
    // on its own.
    QMutex mutex;
    QHash<QString, QString> entries;
    // One entry per read, so the size is also the number of reads.
    QList<QThread *> readThreads;
    // Threads of writes and removals alike.
    QList<QThread *> otherThreads;
};

class RecordingKeychain : public Keychain {
public:
    explicit RecordingKeychain(std::shared_ptr<KeychainRecord> record) : m_record(std::move(record)) {}

    // Answers before it returns, on the thread that called it. Writing, or removing a key that is
    // not there, leaves the answer without an error.
    void start(Operation operation, const QString &key, const QString &value,
               std::function<void(const KeychainAnswer &)> done) override
    {
        KeychainAnswer answer;
        {
            QMutexLocker lock(&m_record->mutex);
            (operation == Operation::read ? m_record->readThreads : m_record->otherThreads)
                .append(QThread::currentThread());
            if (operation == Operation::write)
                m_record->entries.insert(key, value);
            else if (operation == Operation::remove)
                m_record->entries.remove(key);
            else if (m_record->entries.contains(key))
                answer.stored = m_record->entries.value(key).toUtf8();
            else
                answer.error = QKeychain::EntryNotFound;
        }
        // Called after the lock is released: the mutex is not recursive, so a callback that used
        // the record would otherwise block forever.
        done(answer);
    }

private:
    std::shared_ptr<KeychainRecord> m_record;
};

class KeychainThreadTest : public ::testing::Test {
protected:
    // Runs once all members exist, so the plugin can be given the record that is declared below.
    KeychainThreadTest()
    {
        engine::PluginRegistrar &registrar = registry.registrarForPlugin(QStringLiteral("SecureStoragePlugin"));
        registrar.addPlugin(
            std::make_unique<SecureStoragePlugin>(registrar, std::make_unique<RecordingKeychain>(record)));
    }

    std::shared_ptr<KeychainRecord> record = std::make_shared<KeychainRecord>();
    engine::BinaryMessenger messenger;
    engine::PluginRegistry registry{messenger};
    testing_support::FolderTokenEntry tokenEntry;
    tavrimo::AuthTokenProviderImpl tokens{engine::MethodChannel(QString(channels::kSecureStorage), messenger),
                                          tokenEntry};
};

// A read may start a store service by forking the whole process: it must never hold the UI thread, and
// a user who is not logged in must not pay for it on every request.
TEST_F(KeychainThreadTest, RequestsOfAUserWhoIsNotLoggedInReadTheKeychainOnceOffTheUiThread)
{
    for (int request = 0; request < 5; ++request)
        EXPECT_EQ(await(tokens.getAuthToken()), std::nullopt);
    // Taken after the last await, since a request in progress needs the same mutex.
    QMutexLocker lock(&record->mutex);
    // Five requests lead to one read, so the provider has to remember that there was no token. The
    // assertion also protects first() from an empty list.
    ASSERT_EQ(record->readThreads.size(), 1);
    EXPECT_NE(record->readThreads.first(), QThread::currentThread());
}

TEST_F(KeychainThreadTest, LoginAndLogoutWriteAndRemoveOffTheUiThread)
{
    await(tokens.saveAuthToken(QStringLiteral("token-7a")));
    {
        // Held for this block only: the read and removal below need the mutex while this thread
        // waits for them.
        QMutexLocker lock(&record->mutex);
        EXPECT_EQ(record->entries.value(tokenEntry.key()), QStringLiteral("token-7a"));
    }
    // A second provider has not seen the token being saved, so its answer must come from the
    // keychain.
    tavrimo::AuthTokenProviderImpl restarted{engine::MethodChannel(QString(channels::kSecureStorage), messenger),
                                             tokenEntry};
    EXPECT_EQ(await(restarted.getAuthToken()), QStringLiteral("token-7a"));
    await(restarted.deleteAuthToken());

    QMutexLocker lock(&record->mutex);
    EXPECT_TRUE(record->entries.isEmpty());
    // One write and one removal.
    ASSERT_EQ(record->otherThreads.size(), 2);
    for (QThread *thread : record->otherThreads + record->readThreads)
        EXPECT_NE(thread, QThread::currentThread());
}

} // namespace

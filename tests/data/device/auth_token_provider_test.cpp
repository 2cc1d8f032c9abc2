#include "data/device/auth_token_provider_impl.h"
#include "support/await.h"
#include "support/in_memory_secure_storage.h"

#include <gtest/gtest.h>

namespace {

using tavrimo::AuthTokenProviderImpl;
using testing_support::await;

class AuthTokenProviderTest : public ::testing::Test {
protected:
    engine::BinaryMessenger messenger;
    testing_support::InMemorySecureStorage storage{messenger};
    AuthTokenProviderImpl provider{storage.channel()};
};

TEST_F(AuthTokenProviderTest, StoredTokenIsReadOnceThenCached)
{
    storage.entries.insert(QStringLiteral("token"), QStringLiteral("t-1"));
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-1"));
    storage.entries.clear();
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-1"));
    EXPECT_EQ(storage.reads, 1);
}

// Each read may start a store service: a user who is not logged in must not pay for one per request.
TEST_F(AuthTokenProviderTest, AbsentTokenIsRememberedUntilALogin)
{
    for (int request = 0; request < 3; ++request)
        EXPECT_EQ(await(provider.getAuthToken()), std::nullopt);
    EXPECT_EQ(storage.reads, 1);

    await(provider.saveAuthToken(QStringLiteral("t-login")));
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-login"));
    EXPECT_EQ(storage.reads, 1);
}

TEST_F(AuthTokenProviderTest, SaveAndDeleteAreRememberedWithoutReadingTheStore)
{
    await(provider.saveAuthToken(QStringLiteral("t-new")));
    EXPECT_EQ(storage.entries.value(QStringLiteral("token")), QStringLiteral("t-new"));
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-new"));
    EXPECT_EQ(storage.reads, 0);

    await(provider.deleteAuthToken());
    EXPECT_FALSE(storage.entries.contains(QStringLiteral("token")));
    EXPECT_EQ(await(provider.getAuthToken()), std::nullopt);
    EXPECT_EQ(storage.reads, 0);
}

TEST_F(AuthTokenProviderTest, FailedWriteKeepsTheTokenForThisRunAndReportsTheFailure)
{
    storage.writeErrorCode = QStringLiteral("keychain_denied");
    EXPECT_THROW(await(provider.saveAuthToken(QStringLiteral("t-mem"))), engine::PlatformException);
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-mem"));
}

TEST_F(AuthTokenProviderTest, UnreadableEntryIsRemovedAndReadsAsAbsent)
{
    storage.entries.insert(QStringLiteral("token"), QStringLiteral("garbled"));
    storage.entries.insert(QStringLiteral("other"), QStringLiteral("kept"));
    storage.readErrorCode = QString(channels::secure_storage::kUnreadableEntry);

    EXPECT_EQ(await(provider.getAuthToken()), std::nullopt);
    EXPECT_FALSE(storage.entries.contains(QStringLiteral("token")));
    EXPECT_EQ(storage.entries.value(QStringLiteral("other")), QStringLiteral("kept"));
    EXPECT_EQ(await(provider.getAuthToken()), std::nullopt);
    EXPECT_EQ(storage.reads, 1);
}

TEST_F(AuthTokenProviderTest, StoreFailureKeepsTheStoredToken)
{
    storage.entries.insert(QStringLiteral("token"), QStringLiteral("t-safe"));
    storage.readErrorCode = QStringLiteral("interaction_not_allowed");

    EXPECT_THROW(await(provider.getAuthToken()), engine::PlatformException);
    EXPECT_EQ(storage.deletes, 0);

    storage.readErrorCode.reset();
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-safe"));
}

// Without a session bus every read would fork a bus helper, and fail again; a store the person left locked would
// ask them to unlock it on every request. The failure stays what it was (a store that cannot be asked, not an
// absent token), so a login kept from an earlier run is not taken for ended.
TEST_F(AuthTokenProviderTest, AStoreThatCannotBeReachedIsAskedOnce)
{
    for (const QLatin1StringView code : {channels::secure_storage::kNoStore, channels::secure_storage::kLockedStore}) {
        SCOPED_TRACE(code.data());
        engine::BinaryMessenger caseMessenger;
        testing_support::InMemorySecureStorage store{caseMessenger};
        AuthTokenProviderImpl tokens{store.channel()};
        store.entries.insert(QStringLiteral("token"), QStringLiteral("t-elsewhere"));
        store.readErrorCode = QString(code);
        for (int request = 0; request < 3; ++request) {
            try {
                await(tokens.getAuthToken());
                ADD_FAILURE() << "a read of a store that cannot be reached succeeded";
            } catch (const engine::PlatformException &error) {
                EXPECT_EQ(error.code, QString(code));
            }
        }
        EXPECT_EQ(store.reads, 1);
        EXPECT_EQ(store.deletes, 0);

        await(tokens.saveAuthToken(QStringLiteral("t-login")));
        EXPECT_EQ(await(tokens.getAuthToken()), QStringLiteral("t-login"));
    }
}

TEST_F(AuthTokenProviderTest, ReadInFlightDuringDeleteDoesNotBringTheTokenBack)
{
    storage.entries.insert(QStringLiteral("token"), QStringLiteral("t-old"));
    auto reading = provider.getAuthToken();
    auto deleting = provider.deleteAuthToken();
    await(std::move(deleting));
    EXPECT_EQ(await(std::move(reading)), std::nullopt);
    EXPECT_EQ(await(provider.getAuthToken()), std::nullopt);
}

TEST_F(AuthTokenProviderTest, ReadInFlightDuringSaveKeepsTheSavedToken)
{
    storage.entries.insert(QStringLiteral("token"), QStringLiteral("t-old"));
    auto reading = provider.getAuthToken();
    auto saving = provider.saveAuthToken(QStringLiteral("t-new"));
    await(std::move(saving));
    EXPECT_EQ(await(std::move(reading)), QStringLiteral("t-new"));
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-new"));
}

} // namespace

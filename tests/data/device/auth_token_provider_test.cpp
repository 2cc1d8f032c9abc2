#include "data/device/auth_token_provider_impl.h"
#include "support/await.h"
#include "support/folder_token_entry.h"
#include "support/in_memory_key_value_box.h"
#include "support/in_memory_secure_storage.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using tavrimo::AuthTokenProviderImpl;
using testing_support::await;

class AuthTokenProviderTest : public ::testing::Test {
protected:
    engine::BinaryMessenger messenger;
    testing_support::InMemorySecureStorage storage{messenger};
    testing_support::FolderTokenEntry tokenEntry;
    AuthTokenProviderImpl provider{storage.channel(), tokenEntry};
};

TEST_F(AuthTokenProviderTest, StoredTokenIsReadOnceThenCached)
{
    storage.entries.insert(tokenEntry.key(), QStringLiteral("t-1"));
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
    EXPECT_EQ(storage.entries.value(tokenEntry.key()), QStringLiteral("t-new"));
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-new"));
    EXPECT_EQ(storage.reads, 0);

    await(provider.deleteAuthToken());
    EXPECT_FALSE(storage.entries.contains(tokenEntry.key()));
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
    storage.entries.insert(tokenEntry.key(), QStringLiteral("garbled"));
    storage.entries.insert(QStringLiteral("other"), QStringLiteral("kept"));
    storage.readErrorCode = QString(channels::secure_storage::kUnreadableEntry);

    EXPECT_EQ(await(provider.getAuthToken()), std::nullopt);
    EXPECT_FALSE(storage.entries.contains(tokenEntry.key()));
    EXPECT_EQ(storage.entries.value(QStringLiteral("other")), QStringLiteral("kept"));
    EXPECT_EQ(await(provider.getAuthToken()), std::nullopt);
    EXPECT_EQ(storage.reads, 1);
}

TEST_F(AuthTokenProviderTest, StoreFailureKeepsTheStoredToken)
{
    storage.entries.insert(tokenEntry.key(), QStringLiteral("t-safe"));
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
        AuthTokenProviderImpl tokens{store.channel(), tokenEntry};
        store.entries.insert(tokenEntry.key(), QStringLiteral("t-elsewhere"));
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
    storage.entries.insert(tokenEntry.key(), QStringLiteral("t-old"));
    auto reading = provider.getAuthToken();
    auto deleting = provider.deleteAuthToken();
    await(std::move(deleting));
    EXPECT_EQ(await(std::move(reading)), std::nullopt);
    EXPECT_EQ(await(provider.getAuthToken()), std::nullopt);
}

TEST_F(AuthTokenProviderTest, ReadInFlightDuringSaveKeepsTheSavedToken)
{
    storage.entries.insert(tokenEntry.key(), QStringLiteral("t-old"));
    auto reading = provider.getAuthToken();
    auto saving = provider.saveAuthToken(QStringLiteral("t-new"));
    await(std::move(saving));
    EXPECT_EQ(await(std::move(reading)), QStringLiteral("t-new"));
    EXPECT_EQ(await(provider.getAuthToken()), QStringLiteral("t-new"));
}

TEST(TokenEntryTest, EachDataFolderHasAnEntryOfItsOwnForGood)
{
    tavrimo::InMemoryKeyValueBox first{QStringLiteral("user")};
    tavrimo::InMemoryKeyValueBox second{QStringLiteral("user")};
    const QString key = await(tavrimo::TokenEntry::open(first, false))->key();
    EXPECT_EQ(await(tavrimo::TokenEntry::open(first, true))->key(), key) << "the next start";
    EXPECT_NE(await(tavrimo::TokenEntry::open(second, false))->key(), key);
    EXPECT_NE(key, QString::fromLatin1(tavrimo::TokenEntry::kSharedKey));
}

// The entry all data folders shared before each had its own is offered to a folder that was logged in when it was
// given its id, until it has learned whether that entry holds its login; a folder that was new then never looks at
// it. Taking it over stores it as the folder's own before the shared entry goes; leaving it keeps it for its owner.
TEST(SharedTokenEntryTest, IsOfferedToAFolderThatWasLoggedInUntilItIsSettled)
{
    const QString shared = QString::fromLatin1(tavrimo::TokenEntry::kSharedKey);
    enum class Settled { no, adopted, left, removed };
    const struct {
        const char *name;
        // How the folder was at each start that opened its entry: logged in or not.
        QList<bool> loggedInAtStarts;
        Settled settled;
        bool offered;
        std::optional<QString> own;
        bool sharedKept;
    } cases[] = {
        {"a new folder", {false}, Settled::no, false, {}, true},
        {"a new folder logged in since", {false, true}, Settled::no, false, {}, true},
        {"a folder logged in before", {true}, Settled::no, true, {}, true},
        {"a folder whose login it is", {true}, Settled::adopted, false, "t-shared", false},
        {"a folder whose login it is not", {true}, Settled::left, false, {}, true},
        {"a folder for which it is of no use", {true}, Settled::removed, false, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        engine::BinaryMessenger messenger;
        testing_support::InMemorySecureStorage storage{messenger};
        tavrimo::InMemoryKeyValueBox box{QStringLiteral("user")};
        std::unique_ptr<tavrimo::TokenEntry> entry;
        for (const bool loggedIn : c.loggedInAtStarts)
            entry = await(tavrimo::TokenEntry::open(box, loggedIn));
        storage.entries.insert(shared, QStringLiteral("t-shared"));

        AuthTokenProviderImpl first{storage.channel(), *entry};
        EXPECT_EQ(await(first.getAuthToken()), std::nullopt) << "never read as the folder's login unasked";
        if (first.sharedTokenUnsettled())
            EXPECT_EQ(await(first.sharedToken()), QStringLiteral("t-shared"));
        if (c.settled == Settled::adopted)
            await(first.adoptSharedToken(QStringLiteral("t-shared")));
        if (c.settled == Settled::left)
            await(first.leaveSharedToken());
        if (c.settled == Settled::removed)
            await(first.removeSharedToken());
        EXPECT_EQ(await(first.getAuthToken()), c.own);

        AuthTokenProviderImpl restarted{storage.channel(), *entry};
        EXPECT_EQ(restarted.sharedTokenUnsettled(), c.offered);
        EXPECT_EQ(await(restarted.getAuthToken()), c.own);
        EXPECT_EQ(storage.entries.contains(shared), c.sharedKept);
    }
}

// A token the store refused is the one requests carry for this run, but not what the store holds: that stays the
// token a logout left behind, read from the store when asked for (and failing while the store is locked).
TEST_F(AuthTokenProviderTest, ATokenHeldInMemoryIsNotTakenForTheStoredOne)
{
    const QString locked = QString(channels::secure_storage::kLockedStore);
    const struct {
        const char *name;
        std::function<void(AuthTokenProviderImpl &)> hold;
    } cases[] = {
        {"a write the store refused",
         [&](AuthTokenProviderImpl &tokens) {
             storage.writeErrorCode = locked;
             EXPECT_THROW(await(tokens.saveAuthToken(QStringLiteral("t-new"))), engine::PlatformException);
             storage.writeErrorCode.reset();
         }},
        {"a token kept in memory", [](AuthTokenProviderImpl &tokens) { tokens.keepInMemory(QStringLiteral("t-new")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AuthTokenProviderImpl tokens{storage.channel(), tokenEntry};
        storage.entries.insert(tokenEntry.key(), QStringLiteral("t-left"));
        EXPECT_EQ(await(tokens.storedToken()), QStringLiteral("t-left"));
        c.hold(tokens);
        EXPECT_EQ(await(tokens.getAuthToken()), QStringLiteral("t-new"));
        EXPECT_EQ(storage.entries.value(tokenEntry.key()), QStringLiteral("t-left"));

        storage.readErrorCode = locked;
        EXPECT_THROW(await(tokens.storedToken()), engine::PlatformException);
        EXPECT_EQ(await(tokens.getAuthToken()), QStringLiteral("t-new"));
        storage.readErrorCode.reset();
        tokens.askStoreAgain();
        EXPECT_EQ(await(tokens.storedToken()), QStringLiteral("t-left"));
        EXPECT_EQ(await(tokens.getAuthToken()), QStringLiteral("t-new"));
    }
}

} // namespace

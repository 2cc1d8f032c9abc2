#include "account/data/account_notices.h"
#include "account/data/auth_repository_impl.h"
#include "channels/secure_storage_codes.h"
#include "common/async/abandoned_wait.h"
#include "data/proto/api_account.pb.h"
#include "server_api_fixture.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"

#include <QLoggingCategory>
#include <ostream>

namespace tavrimo {

void PrintTo(const User &user, std::ostream *out)
{
    *out << "User{" << user.userId << ", " << user.email.toStdString() << "}";
}

void PrintTo(const AccountState &state, std::ostream *out)
{
    const char *const statuses[] = {"authorization", "loggedIn", "notLoggedIn"};
    *out << statuses[int(state.status)];
    if (state.user) {
        *out << "(";
        PrintTo(*state.user, out);
        *out << (state.haveInternetConnection ? ", online)" : ", offline)");
    }
    if (!state.notice.isEmpty())
        *out << " «" << state.notice.toStdString() << "»";
}

} // namespace tavrimo

namespace {

using namespace testing_support;
using namespace tavrimo;

const QString kStoreError = QString(channels::secure_storage::kStoreError);
const User kCannedUser{42, QStringLiteral("doctor@example.ru")};

class AuthRepositoryTest : public ServerApiFixture {
protected:
    AuthRepositoryTest()
    {
        states = std::make_shared<QList<AccountState>>();
        listening = auth->authState().subscribe([list = states](const AccountState &state) { list->append(state); });
    }

    std::unique_ptr<AuthRepositoryImpl> repositoryOver(ServerApi &server)
    {
        return std::make_unique<AuthRepositoryImpl>(server, tokens, users);
    }
    LoginResult login(const char *password = kPassword)
    {
        return await(auth->login(QString::fromLatin1(kEmail), QString::fromLatin1(password)));
    }
    QList<AuthStatus> statuses() const
    {
        QList<AuthStatus> seen;
        for (const AccountState &state : *states)
            seen.append(state.status);
        return seen;
    }
    // A login of `email` made on the server elsewhere, as an earlier run or another data folder made it.
    QString tokenOf(const QString &email)
    {
        proto::api::LoginEvent event;
        event.set_email(email.toStdString());
        event.set_password(kPassword);
        return QString::fromStdString(backend.accounts().login(event).token());
    }
    // The keychain holds nothing but a fresh login of the canned user in `folder`, whose cached user it is.
    QString storeFolderLogin(FolderTokenEntry &folder, CachedUserStore &folderUsers)
    {
        storage.entries.clear();
        const QString token = tokenOf(QString::fromLatin1(kEmail));
        storage.entries.insert(folder.key(), token);
        await(folderUsers.save(kCannedUser));
        return token;
    }
    void storeLogin(const QString &token, std::optional<User> user)
    {
        storage.entries.insert(tokenEntry.key(), token);
        if (user)
            await(store.save(*user));
    }

    // A start of its own over the same stores: nothing in memory from the one before.
    struct NextStart {
        explicit NextStart(AuthRepositoryTest &test) : NextStart(test, test.tokenEntry, test.users) {}
        // A start of another data folder, or with the server at another address.
        NextStart(AuthRepositoryTest &test, TokenEntry &entry, CachedUserStore &folderUsers,
                  std::optional<QString> host = std::nullopt)
            : tokens(test.storage.channel(), entry),
              api({.apiHost = host.value_or(test.server.hostAndPort()), .transferTimeout = std::chrono::seconds(10)},
                  test.trustedRoots, test.deviceIds, test.appInfo, tokens, [&test] { return test.today; }),
              auth(api, tokens, folderUsers)
        {
        }

        AuthTokenProviderImpl tokens;
        ServerApiImpl api;
        AuthRepositoryImpl auth;
    };

    InMemoryKeyValueBox userBox{QStringLiteral("user")};
    CachedUserStore store{userBox};
    CachedUserStore &users = store;
    std::unique_ptr<AuthRepositoryImpl> auth = repositoryOver(*api);
    std::shared_ptr<QList<AccountState>> states;
    Subscription listening;
};

TEST_F(AuthRepositoryTest, AFreshInstallIsNotLoggedInWithoutAskingTheServer)
{
    EXPECT_EQ(await(auth->checkAuthState()), AccountState::notLoggedIn());
    EXPECT_EQ(statuses(), (QList{AuthStatus::authorization, AuthStatus::notLoggedIn}));
    EXPECT_TRUE(requestsTo("/checkToken").isEmpty());
}

TEST_F(AuthRepositoryTest, LoginStoresTheTokenAndTheUserTheServerNamed)
{
    const LoginResult result = login();
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(result));
    EXPECT_EQ(statuses(), (QList{AuthStatus::authorization, AuthStatus::loggedIn}));
    EXPECT_EQ(auth->currentAuthState(), AccountState::loggedIn(kCannedUser, true));
    EXPECT_EQ(storage.entries.value(tokenEntry.key()), std::get<LoginResultSuccess>(result).token);
    EXPECT_EQ(store.read(), kCannedUser);
    EXPECT_EQ(auth->userId(), QStringLiteral("42"));

    // A second start confirms the stored login with the server.
    AuthRepositoryImpl restarted(*api, tokens, users);
    EXPECT_EQ(await(restarted.checkAuthState()), AccountState::loggedIn(kCannedUser, true));
}

TEST_F(AuthRepositoryTest, AFailedLoginForgetsTheCachedUserAndKeepsTheToken)
{
    storeLogin(QStringLiteral("older-token"), kCannedUser);
    EXPECT_EQ(login("wrong"), LoginResult(LoginResultError{LoginResultErrorCode::incorrectPassword, {}}));
    EXPECT_EQ(statuses(), (QList{AuthStatus::authorization, AuthStatus::notLoggedIn}));
    EXPECT_EQ(store.read(), std::nullopt);
    EXPECT_EQ(storage.entries.value(tokenEntry.key()), QStringLiteral("older-token"));
}

TEST_F(AuthRepositoryTest, OfflineStartRestoresTheCachedUserAndTheNextReachableCheckGoesOnline)
{
    logIn();
    await(store.save(kCannedUser));
    const auto offlineApi = makeApi(QStringLiteral("127.0.0.1:1"), std::chrono::seconds(5));
    AuthRepositoryImpl offline(*offlineApi, tokens, users);
    EXPECT_EQ(await(offline.checkAuthState()), AccountState::loggedIn(kCannedUser, false));
    EXPECT_TRUE(offline.isLoggedIn()); // the sync may still run for this user later

    EXPECT_EQ(await(auth->checkAuthState()), AccountState::loggedIn(kCannedUser, true));
    EXPECT_EQ(statuses(), (QList{AuthStatus::authorization, AuthStatus::loggedIn}));
}

TEST_F(AuthRepositoryTest, ARejectedTokenEndsTheLoginEvenOneRestoredOffline)
{
    storeLogin(QStringLiteral("revoked"), kCannedUser);
    EXPECT_EQ(await(auth->checkAuthState()), AccountState::notLoggedIn());
    EXPECT_FALSE(storage.entries.contains(tokenEntry.key()));
    EXPECT_EQ(store.read(), std::nullopt);
}

TEST_F(AuthRepositoryTest, WithoutAStoreWorkingTheTokenLastsForTheSessionAndTheUserIsTold)
{
    storage.writeErrorCode = kStoreError;
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(login()));
    EXPECT_EQ(auth->currentAuthState(),
              AccountState::loggedIn(kCannedUser, true, account_notices::tokenKeptForSession()));
    EXPECT_TRUE(storage.entries.isEmpty()); // nothing written anywhere else either
    EXPECT_EQ(userBox.get(QStringLiteral("user")).value<User>(), kCannedUser);
    EXPECT_TRUE(store.isSessionOnlyLogin());

    // The session goes on with the token in memory, also through a check the server does not answer.
    EXPECT_EQ(await(auth->checkAuthState()),
              AccountState::loggedIn(kCannedUser, true, account_notices::tokenKeptForSession()));
    server.setFault("/checkToken", ServerFault{ServerFault::Kind::DropConnection});
    EXPECT_EQ(await(auth->checkAuthState()),
              AccountState::loggedIn(kCannedUser, false, account_notices::tokenKeptForSession()));
}

// A login whose token the store refused ends on the server as the application quits, so each restart
// and new login takes no further device; the next start says the login did not survive, whether the
// store still fails or now answers without the token; the start after that one says nothing more.
TEST_F(AuthRepositoryTest, ALoginKeptInMemoryEndsOnTheServerAtQuitAndIsNotRestoredAfterARestart)
{
    const struct {
        const char *name;
        std::optional<QString> readErrorAfterRestart;
    } cases[] = {
        {"the store still fails", kStoreError},
        {"the store answers now", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        storage.writeErrorCode = kStoreError;
        storage.readErrorCode = kStoreError;
        // Three starts that log in, then two that do not: only the first of those is told.
        for (int start = 0; start < 5; ++start) {
            SCOPED_TRACE(start);
            // A process of its own: nothing in memory from the one before.
            AuthTokenProviderImpl processTokens{storage.channel(), tokenEntry};
            ServerApiImpl processApi({.apiHost = server.hostAndPort(), .transferTimeout = std::chrono::seconds(10)},
                                     trustedRoots, deviceIds, appInfo, processTokens, [this] { return today; });
            AuthRepositoryImpl process(processApi, processTokens, users);
            const AccountState started = await(process.checkAuthState());
            EXPECT_FALSE(started.isLoggedIn());
            const bool told = start > 0 && start < 4;
            EXPECT_EQ(started.notice, told ? account_notices::loginEndedWithApp() : QString());
            EXPECT_EQ(await(process.checkAuthState()).notice, started.notice) << "the same all through the run";
            if (start >= 3)
                continue;

            ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(
                await(process.login(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword)))));
            EXPECT_EQ(backend.accounts().loggedDevices(QString::fromLatin1(kEmail)), 1);
            await(process.endSessionKeptInMemory());
            EXPECT_EQ(backend.accounts().loggedDevices(QString::fromLatin1(kEmail)), 0);
            EXPECT_TRUE(process.currentAuthState().isLoggedIn()); // the process ends with it
            storage.readErrorCode = c.readErrorAfterRestart;
        }
        await(store.remove());
    }
}

TEST_F(AuthRepositoryTest, ALoginWithItsTokenStoredIsNotEndedAtQuit)
{
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(login()));
    await(auth->endSessionKeptInMemory());
    EXPECT_EQ(backend.accounts().loggedDevices(QString::fromLatin1(kEmail)), 1);
    EXPECT_TRUE(requestsTo("/logout").isEmpty());
}

TEST_F(AuthRepositoryTest, AStoreThatCannotBeReadNowNeverLogsTheUserOutOrHangsInAuthorization)
{
    const struct {
        const char *name;
        std::optional<User> cached;
        AccountState expected;
    } cases[] = {
        {"cached user", kCannedUser,
         AccountState::loggedIn(kCannedUser, false, account_notices::storeUnavailableKeptLogin())},
        // Nothing to check: a new user is not told about a login they never made.
        {"no cached user", std::nullopt, AccountState::notLoggedIn()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        storage.entries.insert(tokenEntry.key(), QStringLiteral("kept"));
        storage.readErrorCode = kStoreError;
        InMemoryKeyValueBox box{QStringLiteral("user")};
        CachedUserStore cache{box};
        if (c.cached)
            await(cache.save(*c.cached));
        AuthRepositoryImpl repository(*api, tokens, cache);
        EXPECT_EQ(await(repository.checkAuthState()), c.expected);
        EXPECT_EQ(storage.entries.value(tokenEntry.key()), QStringLiteral("kept"));
        EXPECT_EQ(cache.read(), c.cached);
    }
}

TEST_F(AuthRepositoryTest, TheStoreNoticeOfAKeptLoginGoesOnceTheStoreAnswersAndTheServerConfirms)
{
    logIn();
    await(store.save(kCannedUser));
    storage.readErrorCode = kStoreError;
    EXPECT_EQ(await(auth->checkAuthState()),
              AccountState::loggedIn(kCannedUser, false, account_notices::storeUnavailableKeptLogin()));
    storage.readErrorCode.reset();
    EXPECT_EQ(await(auth->checkAuthState()), AccountState::loggedIn(kCannedUser, true));
}

// A data folder logged in before each folder had an entry of its own: its login may be in the entry that all folders
// shared then, which holds the token of the last login made on any of them. The folder takes that token only when the
// server names the folder's own user as its owner; another account's login is left for that account's folder, and a
// folder whose login could not be kept says so. Nothing but the one check ever carries another account's token.
TEST_F(AuthRepositoryTest, TheSharedLoginOfAnEarlierVersionGoesOnlyToTheFolderOfItsUser)
{
    const QString shared = QString::fromLatin1(TokenEntry::kSharedKey);
    const User second{77, QStringLiteral("second@example.ru")};
    backend.accounts().add({second.email, QString::fromLatin1(kPassword), 77, 2, 0, false});
    const QString doctorToken = tokenOf(QString::fromLatin1(kEmail));
    const QString secondToken = tokenOf(second.email);
    // Whose login a token is; `nobody`: one that expired.
    enum class Owner { none, folderUser, otherAccount, nobody };
    enum class Trouble { none, storeLocked, serverUnreachable };
    using enum Owner;
    const auto tokenOfOwner = [&](Owner owner) -> std::optional<QString> {
        switch (owner) {
        case folderUser:
            return doctorToken;
        case otherAccount:
            return secondToken;
        case nobody:
            return QStringLiteral("t-expired");
        default:
            return std::nullopt;
        }
    };
    const AccountState kept = AccountState::loggedIn(kCannedUser, true);
    const AccountState notKept = AccountState::notLoggedIn(account_notices::loginNotKeptAfterUpdate());
    const AccountState offline = AccountState::loggedIn(kCannedUser, false);
    const AccountState locked =
        AccountState::loggedIn(kCannedUser, false, account_notices::storeUnavailableKeptLogin());
    const struct {
        const char *name;
        Owner shared;
        Owner own;
        Trouble trouble;
        AccountState state;
        Owner ownAfter;
        bool sharedKept;
        bool cachedKept;
        // Not settled: a later check looks at the shared entry again.
        bool offeredAgain;
    } cases[] = {
        {"the folder's own user's login", folderUser, none, Trouble::none, kept, folderUser, false, true, false},
        {"another account's login", otherAccount, none, Trouble::none, notKept, none, true, false, false},
        {"no login left", none, none, Trouble::none, notKept, none, false, false, false},
        {"a login that expired", nobody, none, Trouble::none, AccountState::notLoggedIn(), none, false, false, false},
        {"the server unreachable", otherAccount, none, Trouble::serverUnreachable, offline, none, true, true, true},
        {"the store locked", folderUser, none, Trouble::storeLocked, locked, none, true, true, true},
        {"a takeover cut short", folderUser, folderUser, Trouble::none, kept, folderUser, false, true, false},
        {"a login of the folder's own since", otherAccount, folderUser, Trouble::none, kept, folderUser, true, true,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FolderTokenEntry folder(true);
        CachedUserStore folderUsers{folder.box};
        await(folderUsers.save(kCannedUser));
        storage.entries.clear();
        if (const std::optional<QString> token = tokenOfOwner(c.shared))
            storage.entries.insert(shared, *token);
        if (const std::optional<QString> token = tokenOfOwner(c.own))
            storage.entries.insert(folder.key(), *token);
        if (c.trouble == Trouble::storeLocked)
            storage.readErrorCode = QString(channels::secure_storage::kLockedStore);
        else
            storage.readErrorCode.reset();
        const qsizetype requestsBefore = server.requests().size();

        NextStart start(*this, folder, folderUsers,
                        c.trouble == Trouble::serverUnreachable ? std::optional(QStringLiteral("127.0.0.1:1"))
                                                                : std::nullopt);
        EXPECT_EQ(await(start.auth.checkAuthState()), c.state);
        EXPECT_EQ(storage.entries.contains(folder.key()) ? std::optional(storage.entries.value(folder.key()))
                                                         : std::nullopt,
                  tokenOfOwner(c.ownAfter));
        EXPECT_EQ(storage.entries.contains(shared), c.sharedKept);
        EXPECT_EQ(folderUsers.read(), c.cachedKept ? std::optional(kCannedUser) : std::nullopt);
        EXPECT_EQ(start.tokens.sharedTokenUnsettled(), c.offeredAgain);
        for (const FakeRequest &request : server.requests().mid(requestsBefore)) {
            if (request.header("token") == secondToken.toUtf8())
                EXPECT_EQ(request.path, "/checkToken") << "another account's token went to " << request.path.data();
        }
        EXPECT_EQ(start.auth.currentAuthState(), c.state) << "the same for the rest of the run";
        if (!c.offeredAgain)
            EXPECT_EQ(await(start.auth.checkAuthState()), c.state) << "a later check of the same run";
    }
    EXPECT_EQ(backend.accounts().loggedDevices(second.email), 1) << "second@'s login left to its folder";
}

// A folder whose start could not tell whose the shared entry's login is (the store locked, the server unreachable)
// shows its cached user; a logout then, with both answering, ends that login too when the server names the folder's
// user as its owner: left there, it would stay open on the server for good, as no later start can tell whose it is
// once the user is gone. Another account's login stays for its folder and is sent nowhere but the one check.
TEST_F(AuthRepositoryTest, ALogoutEndsTheFoldersLoginStillInTheSharedEntry)
{
    const QString shared = QString::fromLatin1(TokenEntry::kSharedKey);
    const User second{77, QStringLiteral("second@example.ru")};
    backend.accounts().add({second.email, QString::fromLatin1(kPassword), 77, 2, 0, false});
    enum class Trouble { storeLocked, serverUnreachable };
    const struct {
        const char *name;
        bool folderUsers;
        Trouble trouble;
    } cases[] = {
        {"the folder user's login, the store locked at the start", true, Trouble::storeLocked},
        {"the folder user's login, the server unreachable at the start", true, Trouble::serverUnreachable},
        {"another account's login, the store locked at the start", false, Trouble::storeLocked},
        {"another account's login, the server unreachable at the start", false, Trouble::serverUnreachable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString email = c.folderUsers ? QString::fromLatin1(kEmail) : second.email;
        const QString token = tokenOf(email);
        ASSERT_FALSE(token.isEmpty());
        const int devices = backend.accounts().loggedDevices(email);
        FolderTokenEntry folder(true);
        CachedUserStore folderUsers{folder.box};
        await(folderUsers.save(kCannedUser));
        storage.entries = {{shared, token}};
        if (c.trouble == Trouble::storeLocked)
            storage.readErrorCode = QString(channels::secure_storage::kLockedStore);
        else
            server.setFault("/checkToken", ServerFault{ServerFault::Kind::DropConnection});
        const qsizetype requestsBefore = server.requests().size();

        NextStart start(*this, folder, folderUsers);
        ASSERT_TRUE(await(start.auth.checkAuthState()).isLoggedIn());
        ASSERT_TRUE(start.tokens.sharedTokenUnsettled());
        storage.readErrorCode.reset();
        server.clearFaults();
        await(start.auth.logout());

        EXPECT_EQ(start.auth.currentAuthState(), AccountState::notLoggedIn());
        EXPECT_EQ(storage.entries.contains(shared), !c.folderUsers);
        EXPECT_FALSE(start.tokens.sharedTokenUnsettled()) << "settled: a later start does not decide without the user";
        EXPECT_EQ(backend.accounts().loggedDevices(email), c.folderUsers ? devices - 1 : devices);
        for (const FakeRequest &request : server.requests().mid(requestsBefore)) {
            if (!c.folderUsers && request.header("token") == token.toUtf8())
                EXPECT_EQ(request.path, "/checkToken") << "another account's token went to " << request.path.data();
        }
    }
}

// A check whose request can never be answered (here the package-info plugin drops its reply) learns
// nothing: it ends with AbandonedWait and neither logs the user out nor restores them offline.
TEST_F(AuthRepositoryTest, AnAbandonedCheckChangesNothing)
{
    storeLogin(QStringLiteral("kept"), kCannedUser);
    messenger.setMessageHandler(QStringLiteral("tavrimo/package_info"),
                                [](const QByteArray &, const engine::BinaryMessenger::Reply &) {});

    EXPECT_THROW(await(auth->checkAuthState()), AbandonedWait);

    EXPECT_EQ(statuses(), QList{AuthStatus::authorization});
    EXPECT_EQ(storage.entries.value(tokenEntry.key()), QStringLiteral("kept"));
    EXPECT_EQ(store.read(), kCannedUser);
}

TEST_F(AuthRepositoryTest, LogoutEndsTheLoginAlsoWithoutTheServer)
{
    await(auth->logout());
    EXPECT_EQ(statuses(), QList{AuthStatus::authorization}); // not logged in: nothing happens

    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(login()));
    server.setFault("/logout", ServerFault{ServerFault::Kind::DropConnection});
    await(auth->logout());
    EXPECT_EQ(statuses().mid(2), (QList{AuthStatus::authorization, AuthStatus::notLoggedIn}));
    EXPECT_FALSE(storage.entries.contains(tokenEntry.key()));
    EXPECT_EQ(store.read(), std::nullopt);
    EXPECT_EQ(await(tokens.getAuthToken()), std::nullopt);
}

// The store stays locked (its unlock prompt dismissed at the start and again at the logout): the logout holds
// and says that the token stays for now; the token is neither sent nor read as a login again. The first start
// whose store answers ends the token's session on the server and removes it before anything else.
TEST_F(AuthRepositoryTest, ALogoutTheLockedStoreHeldUpIsFinishedAtTheNextStart)
{
    const QByteArray token = logIn();
    await(store.save(kCannedUser));
    storage.readErrorCode = QString(channels::secure_storage::kLockedStore);
    ASSERT_EQ(await(auth->checkAuthState()),
              AccountState::loggedIn(kCannedUser, false, account_notices::storeUnavailableKeptLogin()));

    await(auth->logout());
    EXPECT_EQ(auth->currentAuthState(), AccountState::notLoggedIn(account_notices::tokenNotRemoved()));
    EXPECT_EQ(storage.reads, 2) << "the logout asks the store once more";
    EXPECT_TRUE(requestsTo("/logout").isEmpty());
    EXPECT_EQ(storage.entries.value(tokenEntry.key()), QString::fromLatin1(token));
    EXPECT_EQ(store.read(), std::nullopt);

    // Still locked at the next start: still logged out, and told so.
    {
        NextStart locked(*this);
        EXPECT_EQ(await(locked.auth.checkAuthState()), AccountState::notLoggedIn(account_notices::tokenNotRemoved()));
    }

    storage.readErrorCode.reset();
    NextStart unlocked(*this);
    EXPECT_EQ(await(unlocked.auth.checkAuthState()), AccountState::notLoggedIn());
    ASSERT_EQ(requestsTo("/logout").size(), 1);
    EXPECT_EQ(requestsTo("/logout").first().header("token"), token);
    EXPECT_TRUE(requestsTo("/checkToken").isEmpty());
    EXPECT_FALSE(storage.entries.contains(tokenEntry.key()));
    EXPECT_EQ(backend.accounts().loggedDevices(QString::fromLatin1(kEmail)), 0);

    NextStart after(*this);
    EXPECT_EQ(await(after.auth.checkAuthState()), AccountState::notLoggedIn());
    EXPECT_EQ(requestsTo("/logout").size(), 1);
}

// The person unlocks the store when the logout asks again: the logout is whole at once.
TEST_F(AuthRepositoryTest, ALogoutAsksTheLockedStoreAgainAndEndsTheSessionOnceItIsUnlocked)
{
    const QByteArray token = logIn();
    await(store.save(kCannedUser));
    storage.readErrorCode = QString(channels::secure_storage::kLockedStore);
    ASSERT_FALSE(await(auth->checkAuthState()).isLoggedInOnline());

    storage.readErrorCode.reset();
    await(auth->logout());
    EXPECT_EQ(auth->currentAuthState(), AccountState::notLoggedIn());
    ASSERT_EQ(requestsTo("/logout").size(), 1);
    EXPECT_EQ(requestsTo("/logout").first().header("token"), token);
    EXPECT_TRUE(storage.entries.isEmpty());
    EXPECT_FALSE(store.isLogoutPending());
}

// A login made while a logout still waits for its token to go. With the store open again, that token's session is
// ended on the server before the new token takes its place, and the next start keeps the new login. With the store
// still locked, the new token is held in memory only and nothing ends its session but the quit: the logout still
// waits, and the next start whose store answers ends the token logged out of instead of logging in with it.
TEST_F(AuthRepositoryTest, ALoginAfterALogoutThatLeftItsTokenEndsThatTokensSessionFirst)
{
    const QString locked = QString(channels::secure_storage::kLockedStore);
    const struct {
        const char *name;
        bool lockedAtLogin;
        QString loginNotice;
        AccountState nextStart;
    } cases[] = {
        {"the store open again", false, {}, AccountState::loggedIn(kCannedUser, true)},
        {"the store still locked", true, account_notices::tokenKeptForSession(),
         AccountState::notLoggedIn(account_notices::loginEndedWithApp())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FolderTokenEntry folder;
        CachedUserStore folderUsers{folder.box};
        const QString left = storeFolderLogin(folder, folderUsers);
        const qsizetype requestsBefore = server.requests().size();
        const auto logoutsWith = [&](const QString &token) {
            int sent = 0;
            for (const FakeRequest &request : server.requests().mid(requestsBefore))
                sent += request.path == "/logout" && request.header("token") == token.toUtf8();
            return sent;
        };
        const auto lockStore = [&](bool isLocked) {
            for (std::optional<QString> *answer :
                 {&storage.readErrorCode, &storage.writeErrorCode, &storage.deleteErrorCode})
                *answer = isLocked ? std::optional(locked) : std::nullopt;
        };

        QString fresh;
        {
            NextStart run(*this, folder, folderUsers);
            lockStore(true);
            ASSERT_FALSE(await(run.auth.checkAuthState()).isLoggedInOnline());
            await(run.auth.logout());
            ASSERT_EQ(run.auth.currentAuthState(), AccountState::notLoggedIn(account_notices::tokenNotRemoved()));

            lockStore(c.lockedAtLogin);
            const LoginResult result =
                await(run.auth.login(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword)));
            ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(result));
            fresh = std::get<LoginResultSuccess>(result).token;
            EXPECT_EQ(run.auth.currentAuthState(), AccountState::loggedIn(kCannedUser, true, c.loginNotice));
            EXPECT_EQ(logoutsWith(left), c.lockedAtLogin ? 0 : 1);
            EXPECT_EQ(storage.entries.value(folder.key()), c.lockedAtLogin ? left : fresh);
            EXPECT_EQ(folderUsers.isLogoutPending(), c.lockedAtLogin);
            // A later check of the same run, as on a return to the window.
            EXPECT_EQ(await(run.auth.checkAuthState()), AccountState::loggedIn(kCannedUser, true, c.loginNotice));
            EXPECT_EQ(logoutsWith(fresh), 0);
            EXPECT_EQ(folderUsers.isLogoutPending(), c.lockedAtLogin);
            await(run.auth.endSessionKeptInMemory()); // the quit
        }

        lockStore(false);
        NextStart next(*this, folder, folderUsers);
        EXPECT_EQ(await(next.auth.checkAuthState()), c.nextStart);
        EXPECT_EQ(logoutsWith(left), 1) << "the token logged out of, once";
        EXPECT_EQ(logoutsWith(fresh), c.lockedAtLogin ? 1 : 0);
        EXPECT_FALSE(folderUsers.isLogoutPending());
        EXPECT_EQ(backend.accounts().loggedDevices(QString::fromLatin1(kEmail)), c.lockedAtLogin ? 0 : 1);
        backend.accounts().logout(fresh.toUtf8());
    }
}

// A logout cut short (the program killed during it) is finished by the next start, and whole: the token's session
// ended on the server, the token and the cached user gone. A later start whose store fails shows nobody logged in.
TEST_F(AuthRepositoryTest, ALogoutCutShortIsFinishedWholeAtTheNextStart)
{
    const struct {
        const char *name;
        bool serverCalled;
        bool tokenRemoved;
    } cases[] = {
        {"after the mark", false, false},
        {"after the server's answer", true, false},
        {"after the token went", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FolderTokenEntry folder;
        CachedUserStore folderUsers{folder.box};
        const QString token = storeFolderLogin(folder, folderUsers);
        await(folderUsers.markLogoutPending(true));
        if (c.serverCalled)
            backend.accounts().logout(token.toUtf8());
        if (c.tokenRemoved)
            storage.entries.remove(folder.key());

        {
            NextStart next(*this, folder, folderUsers);
            EXPECT_EQ(await(next.auth.checkAuthState()), AccountState::notLoggedIn());
        }
        EXPECT_TRUE(storage.entries.isEmpty());
        EXPECT_EQ(folderUsers.read(), std::nullopt);
        EXPECT_FALSE(folderUsers.isLogoutPending());
        EXPECT_EQ(backend.accounts().loggedDevices(QString::fromLatin1(kEmail)), 0);

        storage.readErrorCode = kStoreError;
        NextStart storeless(*this, folder, folderUsers);
        EXPECT_EQ(await(storeless.auth.checkAuthState()), AccountState::notLoggedIn());
        storage.readErrorCode.reset();
    }
}

// Where the store refused the login's token it holds none of it: a logout that cannot reach the store either ends
// the session on the server and has nothing to remove, now or later.
TEST_F(AuthRepositoryTest, ALogoutOfALoginKeptInMemoryLeavesNothingBehind)
{
    const QString noStore = QString(channels::secure_storage::kNoStore);
    storage.readErrorCode = noStore;
    storage.writeErrorCode = noStore;
    storage.deleteErrorCode = noStore;
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(login()));
    await(auth->logout());
    EXPECT_EQ(auth->currentAuthState(), AccountState::notLoggedIn());
    EXPECT_EQ(requestsTo("/logout").size(), 1);
    EXPECT_EQ(backend.accounts().loggedDevices(QString::fromLatin1(kEmail)), 0);
    EXPECT_FALSE(store.isLogoutPending());
}

TEST_F(AuthRepositoryTest, RegistrationWithTheCodeTheServerSent)
{
    const QString email = QStringLiteral("new@example.ru");
    const QString password = QStringLiteral("long-enough");
    EXPECT_EQ(await(auth->registration(email, QStringLiteral("1"))), RegistrationResult::weakPassword);
    EXPECT_EQ(await(auth->registration(email, password)), RegistrationResult::verificationRequired);
    EXPECT_EQ(await(auth->registration(QString::fromLatin1(kEmail), password)), RegistrationResult::emailExists);
    EXPECT_EQ(await(auth->verifyEmail(email, 1)), VerifyEmailResult::incorrectCode);
    const int code = backend.accounts().lastCode(email).toInt();
    EXPECT_EQ(await(auth->verifyEmail(email, code)), VerifyEmailResult::success);
    EXPECT_TRUE(std::holds_alternative<LoginResultSuccess>(await(auth->login(email, password))));

    server.setFault("/signUp", ServerFault{ServerFault::Kind::ServerErrorPage});
    EXPECT_EQ(await(auth->registration(QStringLiteral("other@example.ru"), password)),
              RegistrationResult::internalError);
}

TEST_F(AuthRepositoryTest, PasswordRecoveryWithTheCodeAndTokenTheServerSent)
{
    const QString email = QString::fromLatin1(kEmail);
    EXPECT_EQ(await(auth->restorePassword(QStringLiteral("nobody@example.ru"))), CodeRequestResult::emailNotFound);
    EXPECT_EQ(await(auth->restorePassword(email)), CodeRequestResult::sent);
    const int code = backend.accounts().lastCode(email).toInt();
    EXPECT_EQ(await(auth->restorePasswordConfirmEmail(email, code + 1)),
              ResetTokenResult(CodeCheckError::incorrectCode));
    const ResetTokenResult token = await(auth->restorePasswordConfirmEmail(email, code));
    ASSERT_TRUE(std::holds_alternative<QString>(token));
    EXPECT_EQ(bodyOf<proto::api::RestorePassword::ConfirmEmailEvent>(requestsTo("/restorePassword/confirmEmail").last())
                  .code(),
              std::to_string(code));

    const QString newPassword = QStringLiteral("brand-new-1");
    EXPECT_EQ(await(auth->restorePasswordUpdatePass(std::get<QString>(token), QStringLiteral("1"))),
              UpdatePasswordError::weakPassword);
    EXPECT_EQ(await(auth->restorePasswordUpdatePass(std::get<QString>(token), newPassword)), std::nullopt);
    EXPECT_TRUE(std::holds_alternative<LoginResultSuccess>(await(auth->login(email, newPassword))));
}

TEST_F(AuthRepositoryTest, TheDeviceLimitIsLiftedWithTheMailedCode)
{
    const QString email = QStringLiteral("limit@example.ru");
    const QString password = QString::fromLatin1(kPassword);
    ASSERT_TRUE(std::holds_alternative<LoginResultMaximumDevicesCountReached>(await(auth->login(email, password))));
    EXPECT_EQ(await(auth->dropLoggedDevices(email)), CodeRequestResult::sent);
    const int code = backend.accounts().lastCode(email).toInt();
    EXPECT_EQ(await(auth->dropLoggedDevicesConfirm(email, code + 1)), CodeCheckError::incorrectCode);
    EXPECT_EQ(await(auth->dropLoggedDevicesConfirm(email, code)), std::nullopt);
    EXPECT_TRUE(std::holds_alternative<LoginResultSuccess>(await(auth->login(email, password))));
}

TEST_F(AuthRepositoryTest, AccountRemovalTellsAFailingServerFromNoneAndLeavesTheLoginToTheCaller)
{
    // Nobody logged in: nothing is sent.
    EXPECT_EQ(await(auth->deleteAccount()), AccountRemovalResult::internalError);
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(login()));
    const auto offlineApi = makeApi(QStringLiteral("127.0.0.1:1"), std::chrono::seconds(5));
    EXPECT_EQ(await(AuthRepositoryImpl(*offlineApi, tokens, users).deleteAccount()),
              AccountRemovalResult::networkError);
    server.setFault("/deleteUser", ServerFault{ServerFault::Kind::ServerErrorPage});
    EXPECT_EQ(await(auth->deleteAccount()), AccountRemovalResult::internalError);
    EXPECT_TRUE(auth->isLoggedIn());
    server.setFault("/deleteUser", ServerFault{ServerFault::Kind::Slow});
    EXPECT_EQ(await(auth->deleteAccount()), AccountRemovalResult::removed);
    EXPECT_TRUE(auth->isLoggedIn());
}

// A server that answers "no" or fails is not the same as no server: the screens say which.
TEST_F(AuthRepositoryTest, FailuresTellAnUnreachableServerFromAFailingOne)
{
    const QString email = QString::fromLatin1(kEmail);
    const auto offlineApi = makeApi(QStringLiteral("127.0.0.1:1"), std::chrono::seconds(5));
    AuthRepositoryImpl offline(*offlineApi, tokens, users);
    for (const char *path : {"/verify", "/restorePassword", "/dropAllLoggedDevices"})
        server.setFault(path, ServerFault{ServerFault::Kind::ServerErrorPage});

    struct Case {
        const char *operation;
        std::function<QString(AuthRepositoryImpl &)> outcome;
        QString serverFailing;
        QString serverUnreachable;
    };
    const auto text = [](auto value) { return QString::number(int(value)); };
    const QList<Case> cases{
        {"verifyEmail", [&](AuthRepositoryImpl &a) { return text(await(a.verifyEmail(email, 123456))); },
         text(VerifyEmailResult::internalError), text(VerifyEmailResult::networkError)},
        {"restorePassword", [&](AuthRepositoryImpl &a) { return text(await(a.restorePassword(email))); },
         text(CodeRequestResult::internalError), text(CodeRequestResult::networkError)},
        {"restorePasswordConfirmEmail",
         [&](AuthRepositoryImpl &a) {
             return text(std::get<CodeCheckError>(await(a.restorePasswordConfirmEmail(email, 123456))));
         },
         text(CodeCheckError::internalError), text(CodeCheckError::networkError)},
        {"restorePasswordUpdatePass",
         [&](AuthRepositoryImpl &a) { return text(*await(a.restorePasswordUpdatePass("t", "long-enough"))); },
         text(UpdatePasswordError::internalError), text(UpdatePasswordError::networkError)},
        {"dropLoggedDevices", [&](AuthRepositoryImpl &a) { return text(await(a.dropLoggedDevices(email))); },
         text(CodeRequestResult::internalError), text(CodeRequestResult::networkError)},
        {"dropLoggedDevicesConfirm",
         [&](AuthRepositoryImpl &a) { return text(*await(a.dropLoggedDevicesConfirm(email, 123456))); },
         text(CodeCheckError::internalError), text(CodeCheckError::networkError)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.outcome(*auth), c.serverFailing) << c.operation;
        EXPECT_EQ(c.outcome(offline), c.serverUnreachable) << c.operation;
    }
}

// Every line the account and the API write, at every level, while secrets pass through them.
TEST_F(AuthRepositoryTest, PasswordsCodesAndTokensNeverReachALogLine)
{
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tavrimo.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { lines.append(message); });

    const QString email = QStringLiteral("secret-keeper@example.ru");
    const QString password = QStringLiteral("Pa55-word-xyz");
    await(auth->registration(email, password));
    const QString code = backend.accounts().lastCode(email);
    await(auth->verifyEmail(email, code.toInt()));
    await(auth->login(email, QStringLiteral("Wr0ng-pass-abc")));
    const LoginResult result = await(auth->login(email, password));
    storage.readErrorCode = kStoreError;
    storage.writeErrorCode = kStoreError;
    await(auth->checkAuthState());
    await(auth->logout());

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(result));
    const QString token = std::get<LoginResultSuccess>(result).token;
    ASSERT_FALSE(lines.isEmpty());
    for (const QString &line : std::as_const(lines)) {
        for (const QString &secret : {password, QStringLiteral("Wr0ng-pass-abc"), code, token})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
}

} // namespace

#include "account/data/account_notices.h"
#include "account/data/auth_repository_impl.h"
#include "account_fixture.h"
#include "account_steps.h"
#include "app/services/app_services.h"
#include "data/device/token_entry.h"
#include "data/kv/key_value_box.h"
#include "fake_server/api/fake_accounts.h"
#include "support/await.h"
#include "user_steps.h"

namespace e2e {
namespace {

using testing_support::await;

const QString kFolderUserEmail = QStringLiteral("doctor@example.ru");

// Two data folders of one desktop user (another XDG_DATA_HOME): one keychain, the user's, for both.
class DataFolderLoginTest : public AccountEndToEndTest {
protected:
    DataFolderLoginTest() { EXPECT_TRUE(QDir().mkpath(otherFolder())); }

    QString otherFolder() const { return served.scratch.filePath(QStringLiteral("other")); }
    AppSession::Options in(const QString &folder) const
    {
        AppSession::Options options = this->options();
        options.dataFolder = folder;
        options.keychain = keychain;
        return options;
    }
    static void pickCardiology(AppSession &session)
    {
        pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    }
    static QString password() { return QString::fromLatin1(testing_support::FakeAccounts::kCannedPassword); }
    static bool isLoggedIn(AppSession &session) { return session.services().authRepository().isLoggedIn(); }
    // Starts the session to the course's home, where `email` is to be logged in.
    static void expectStartLoggedIn(AppSession &session, const QString &email)
    {
        session.start();
        waitForCourseHome(session);
        EXPECT_EQ(waitForOnlineLogin(session).email, email);
    }

    // Logs `email` in on `folder` and leaves the folder as an earlier version did: no id of its own, nothing in its
    // box but the cached user. Returns the login's token, which that version kept in the shared entry.
    QString logInAsEarlier(const QString &folder, const QString &email)
    {
        const QString token = runEarlierSession(folder, email);
        // What the session sent as it went (a sync of the login's progress) is logged before another starts.
        waitUntil([&] { return !server.hasOpenConnections(); }, QStringLiteral("the earlier session's connections"));
        return token;
    }
    QString runEarlierSession(const QString &folder, const QString &email)
    {
        AppSession earlier(in(folder));
        earlier.start();
        pickCardiology(earlier);
        signInByMouse(earlier, email, password());
        // The one entry the login added.
        QString token;
        for (auto entry = earlier.keychain().entries.cbegin(); entry != earlier.keychain().entries.cend(); ++entry) {
            if (!keychain.contains(entry.key()))
                token = entry.value();
        }
        EXPECT_FALSE(token.isEmpty());
        // The login's own requests reach the server before the next session starts, not during it.
        waitUntil(
            [&] {
                const QList<QByteArray> sent = pathsWith(token);
                return sent.contains("/quiz_streak/status") && sent.contains("/devices/sync");
            },
            QStringLiteral("the streak and the device report of the login"));
        for (const QString &key : earlier.services().userBox().keys()) {
            if (key != QStringLiteral("user"))
                await(earlier.services().userBox().remove(key));
        }
        earlier.quit();
        return token;
    }
    // The paths of the requests that carried `token`, from the `from`th on.
    QList<QByteArray> pathsWith(const QString &token, qsizetype from = 0) const
    {
        QList<QByteArray> paths;
        for (const testing_support::FakeRequest &request : server.requests().mid(from)) {
            if (request.header("token") == token.toUtf8())
                paths.append(request.path);
        }
        return paths;
    }

    // The keychain as the last session left it, handed to the next.
    QHash<QString, QString> keychain;
};

TEST_F(DataFolderLoginTest, ASecondFolderStartsLoggedOutAndItsLogoutLeavesTheFirstLoggedIn)
{
    {
        AppSession first(in(dataFolder()));
        first.start();
        pickCardiology(first);
        signInByMouse(first, kFolderUserEmail, password());
        keychain = first.keychain().entries;
        first.quit();
    }
    {
        AppSession second(in(otherFolder()));
        second.start();
        pickCardiology(second);
        second.click(QStringLiteral("Профиль"));
        second.waitForShown(QStringLiteral("signIn"));
        EXPECT_FALSE(isLoggedIn(second));

        signInByMouse(second, kFolderUserEmail, password());
        leaveToHome(second);
        second.click(QStringLiteral("Профиль"));
        second.click(QStringLiteral("signOut"));
        waitUntil([&] { return !isLoggedIn(second); }, QStringLiteral("the logout"));
        keychain = second.keychain().entries;
        expectNothingWentWrong(second);
        second.quit();
    }
    AppSession first(in(dataFolder()));
    expectStartLoggedIn(first, kFolderUserEmail);
    expectNothingWentWrong(first);
}

// A folder logged in before each folder had its own entry: its login was kept in the one entry all folders shared.
// That folder keeps it; a new folder started first does not take it.
TEST_F(DataFolderLoginTest, TheSharedLoginOfAnEarlierInstallationStaysWithTheFolderThatHadIt)
{
    keychain.insert(QString::fromLatin1(tavrimo::TokenEntry::kSharedKey),
                    logInAsEarlier(dataFolder(), kFolderUserEmail));
    {
        AppSession fresh(in(otherFolder()));
        fresh.start();
        pickCardiology(fresh);
        fresh.click(QStringLiteral("Профиль"));
        fresh.waitForShown(QStringLiteral("signIn"));
        EXPECT_FALSE(isLoggedIn(fresh));
        EXPECT_EQ(fresh.keychain().entries, keychain) << "the shared entry is not the new folder's";
        fresh.quit();
    }
    {
        AppSession updated(in(dataFolder()));
        expectStartLoggedIn(updated, kFolderUserEmail);
        EXPECT_FALSE(updated.keychain().entries.contains(QString::fromLatin1(tavrimo::TokenEntry::kSharedKey)));
        EXPECT_EQ(QStringList(updated.keychain().entries.values()), QStringList(keychain.values()));
        keychain = updated.keychain().entries;
        updated.quit();
    }
    // Taken over once: the next start reads the folder's own entry.
    AppSession again(in(dataFolder()));
    expectStartLoggedIn(again, kFolderUserEmail);
}

// Two folders that an earlier version kept under the one shared entry: the first logged in as doctor@, the second
// later as second@, so the entry holds second@'s token. The first folder, started first, does not take another
// account's login: nothing but the check carries that token, and the folder says its login could not be kept. The
// second folder, whose login it is, then starts logged in.
TEST_F(DataFolderLoginTest, TheSharedLoginOfAnEarlierVersionGoesToTheFolderOfItsAccount)
{
    const QString secondEmail = QStringLiteral("second@example.ru");
    api.accounts().add({secondEmail, password(), 77, 2, 0, false});
    logInAsEarlier(dataFolder(), kFolderUserEmail);
    const QString secondToken = logInAsEarlier(otherFolder(), secondEmail);
    const QString shared = QString::fromLatin1(tavrimo::TokenEntry::kSharedKey);
    keychain = {{shared, secondToken}};

    const qsizetype firstStart = server.requests().size();
    {
        AppSession first(in(dataFolder()));
        first.start();
        waitForCourseHome(first);
        first.click(QStringLiteral("Профиль"));
        first.waitForShown(tavrimo::account_notices::loginNotKeptAfterUpdate());
        first.waitForShown(QStringLiteral("signIn"));
        EXPECT_FALSE(isLoggedIn(first));
        first.shoot(QStringLiteral("profile_login_not_kept_after_update"));
        EXPECT_EQ(first.keychain().entries, keychain) << "left to the folder whose login it is";
        keychain = first.keychain().entries;
        expectNothingWentWrong(first);
        first.quit();
    }
    EXPECT_EQ(pathsWith(secondToken, firstStart), QList<QByteArray>{"/checkToken"}) << "another account's token";
    {
        AppSession second(in(otherFolder()));
        expectStartLoggedIn(second, secondEmail);
        EXPECT_FALSE(second.keychain().entries.contains(shared));
        keychain = second.keychain().entries;
        expectNothingWentWrong(second);
        second.quit();
    }
    // Said once: the next start of the first folder is an ordinary logged-out one.
    AppSession first(in(dataFolder()));
    first.start();
    waitForCourseHome(first);
    first.click(QStringLiteral("Профиль"));
    first.waitForShown(QStringLiteral("signIn"));
    EXPECT_EQ(first.services().authRepository().currentAuthState(), tavrimo::AccountState::notLoggedIn());
}

} // namespace
} // namespace e2e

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
    first.start();
    waitForCourseHome(first);
    EXPECT_EQ(waitForOnlineLogin(first).email, kFolderUserEmail);
    expectNothingWentWrong(first);
}

// A folder logged in before each folder had its own entry: its login was kept in the one entry all folders shared.
// That folder keeps it; a new folder started first does not take it.
TEST_F(DataFolderLoginTest, TheSharedLoginOfAnEarlierInstallationStaysWithTheFolderThatHadIt)
{
    {
        AppSession earlier(in(dataFolder()));
        earlier.start();
        pickCardiology(earlier);
        signInByMouse(earlier, kFolderUserEmail, password());
        // As the folder was then: no id of its own, the token in the shared entry.
        ASSERT_EQ(earlier.keychain().entries.size(), 1);
        keychain.insert(QString::fromLatin1(tavrimo::TokenEntry::kSharedKey), *earlier.keychain().entries.begin());
        for (const QString &key : earlier.services().userBox().keys()) {
            if (key != QStringLiteral("user"))
                await(earlier.services().userBox().remove(key));
        }
        earlier.quit();
    }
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
        updated.start();
        waitForCourseHome(updated);
        EXPECT_EQ(waitForOnlineLogin(updated).email, kFolderUserEmail);
        EXPECT_FALSE(updated.keychain().entries.contains(QString::fromLatin1(tavrimo::TokenEntry::kSharedKey)));
        EXPECT_EQ(QStringList(updated.keychain().entries.values()), QStringList(keychain.values()));
        keychain = updated.keychain().entries;
        updated.quit();
    }
    // Taken over once: the next start reads the folder's own entry.
    AppSession again(in(dataFolder()));
    again.start();
    waitForCourseHome(again);
    EXPECT_EQ(waitForOnlineLogin(again).email, kFolderUserEmail);
}

} // namespace
} // namespace e2e

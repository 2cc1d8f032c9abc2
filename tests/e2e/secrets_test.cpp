#include "account/data/account_notices.h"
#include "account/data/auth_repository_impl.h"
#include "account_fixture.h"
#include "account_steps.h"
#include "app/services/app_services.h"
#include "channels/secure_storage_codes.h"
#include "support/private_session_bus.h"
#include "user_steps.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace e2e {
namespace {

// What the process writes to its standard error while this lives, kept in a file.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        if (!m_file.open())
            throw std::runtime_error("Cannot make the file for standard error");
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QByteArray written()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

// Every log line of the application's areas, down to debug, formatted as it reaches standard error.
class DebugLog {
public:
    DebugLog()
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrimo.*=true\njs=true\nqml=true"));
        m_previous = qInstallMessageHandler(&DebugLog::record);
    }
    ~DebugLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules({});
    }

    static const QStringList &lines() { return s_lines; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const QString line = qFormatLogMessage(type, context, message);
        s_lines.append(line);
        std::fprintf(stderr, "%s\n", qPrintable(line));
    }

    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// The places where `secret` shows among `texts` and `files`, in UTF-8 or UTF-16 (how Qt streams text).
QStringList whereShown(const QString &secret, const QMap<QString, QByteArray> &places)
{
    const QByteArray utf8 = secret.toUtf8();
    QByteArray utf16LittleEndian(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2);
    QByteArray utf16BigEndian;
    for (qsizetype at = 0; at < utf16LittleEndian.size(); at += 2)
        utf16BigEndian.append(utf16LittleEndian[at + 1]).append(utf16LittleEndian[at]);
    QStringList found;
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        if (place->contains(utf8) || place->contains(utf16LittleEndian) || place->contains(utf16BigEndian))
            found.append(place.key());
    }
    return found;
}

QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QStringLiteral("the file ") + file.fileName(), file.readAll());
    }
    return files;
}

QByteArray crashReports(const tavrimo::FakeCrashReporter &reporter)
{
    QVariantList reports;
    for (const tavrimo::CrashBreadcrumb &crumb : reporter.breadcrumbs)
        reports.append(QVariantMap{{"message", crumb.message}, {"category", crumb.category}, {"data", crumb.data}});
    for (const auto &captured : reporter.captured)
        reports.append(QVariantMap{{"message", captured.message}, {"context", captured.context}});
    return QJsonDocument::fromVariant(reports).toJson();
}

using SecretsTest = AccountEndToEndTest;

// Files the one entry of a keychain held in memory in the private bus's keyring, as the keychain library files it.
void fileInKeyring(testing_support::PrivateSessionBus &bus, const testing_support::InMemorySecureStorage &keychain)
{
    ASSERT_EQ(keychain.entries.size(), 1);
    const QMap<QString, QString> filedAs{{"xdg:schema", "org.qt.keychain"},
                                         {"server", "ru.tavrimo.secure_storage"},
                                         {"user", keychain.entries.begin().key()},
                                         {"type", "plaintext"}};
    ASSERT_TRUE(bus.storeSecret(filedAs, keychain.entries.begin().value().toUtf8()));
}

// Registration, a wrong password, the password recovery and the logins it leads to, with every log
// area at debug: no password, code or token reaches a log line, standard error, a crash report or a
// file of the data folder. The keychain alone holds the token.
TEST_F(SecretsTest, PasswordsCodesAndTokensAreNeverWrittenOut)
{
    const QString email = QStringLiteral("keeps.secrets@example.ru");
    const QString firstPassword = QStringLiteral("Fir5t-Secret-pw");
    const QString wrongPassword = QStringLiteral("Wr0ng-Secret-pw");
    const QString newPassword = QStringLiteral("N3w-Secret-pw");
    QStringList codes;
    QMap<QString, QByteArray> places;
    {
        StandardErrorCapture standardError;
        DebugLog log;
        AppSession session(options());
        session.start();
        pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));

        registerByMouse(session, email, firstPassword, [&] { return codes.emplace_back(mailedCode(email)); });
        leaveToHome(session);
        session.click(QStringLiteral("Профиль"));
        session.click(QStringLiteral("signOut"));
        waitUntil([&] { return !session.services().authRepository().isLoggedIn(); }, QStringLiteral("the logout"));

        session.click(QStringLiteral("signIn"));
        session.waitForPage(QStringLiteral("LoginPage"));
        typeInto(session, QStringLiteral("email"), email);
        typeInto(session, QStringLiteral("password"), wrongPassword);
        session.click(QStringLiteral("login"));
        session.waitForShown(QStringLiteral("Неверный пароль"));
        session.click(QStringLiteral("forgotPassword"));
        session.waitForPage(QStringLiteral("CodeEntryPage"));
        typeInto(session, QStringLiteral("code"), codes.emplace_back(mailedCode(email)));
        session.click(QStringLiteral("send"));
        session.waitForPage(QStringLiteral("ForgotPasswordUpdatePassPage"));
        typeInto(session, QStringLiteral("password"), newPassword);
        session.click(QStringLiteral("confirm"));
        waitForOnlineLogin(session);
        ASSERT_EQ(session.keychain().entries.size(), 1) << "the token is in the keychain";
        expectNothingWentWrong(session);

        places.insert(QStringLiteral("a crash report"), crashReports(session.crashReporter()));
        places.insert(QStringLiteral("a log line"), log.lines().join(u'\n').toUtf8());
        places.insert(QStringLiteral("standard error"), standardError.written());
    }
    places.insert(filesUnder(dataFolder()));

    QStringList tokens;
    for (const testing_support::FakeRequest &request : server.requests()) {
        const QString token = QString::fromUtf8(request.header("token"));
        if (!token.isEmpty() && !tokens.contains(token))
            tokens.append(token);
    }
    ASSERT_FALSE(tokens.isEmpty());
    ASSERT_EQ(codes.size(), 2);
    ASSERT_FALSE(places.value(QStringLiteral("a log line")).isEmpty()) << "the debug lines were not caught";
    for (const QString &secret : QStringList{firstPassword, wrongPassword, newPassword} + codes + tokens)
        EXPECT_EQ(whereShown(secret, places), QStringList()) << "the secret " << secret.toStdString();
}

// A desktop without a password store: the registration logs in for this run only, and the profile says so
// where the user looks for the login.
TEST_F(SecretsTest, ATokenTheKeychainRefusesIsToldOfOnTheProfile)
{
    const QString email = QStringLiteral("no.keyring@example.ru");
    AppSession session(options());
    session.start();
    pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    session.keychain().writeErrorCode = QString(channels::secure_storage::kStoreError);

    registerByMouse(session, email, QStringLiteral("N0-Keyring-pw"), [&] { return mailedCode(email); });
    leaveToHome(session);
    session.click(QStringLiteral("Профиль"));
    session.waitForShown(tavrimo::account_notices::tokenKeptForSession());
    session.waitForShown(email);
    EXPECT_TRUE(session.keychain().entries.isEmpty());
    session.shoot(QStringLiteral("profile_token_kept_for_session"));
    expectNothingWentWrong(session);
}

// The suites over the system's keyring, each in a process of its own: the keyring's bus is the process's. The store
// library answers its prompts on the thread that first used it, and each session has a keychain thread of its own,
// so only one session here uses the keyring: the login before it is made with a keychain held in memory and filed in
// the keyring, and the start after it is given the keyring's entry in a keychain held in memory.
class KeyringLoginTest : public AccountEndToEndTest {
protected:
    void SetUp() override
    {
        if (!bus.start(true))
            GTEST_SKIP() << "no dbus-daemon and gnome-keyring-daemon, or a bus was already used by this process";
    }

    // Logs in on a new data folder and files the login's entry in the keyring; `keychain` holds it too.
    void logInFiledInKeyring()
    {
        AppSession session(options());
        session.start();
        pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        signInByMouse(session, email, password);
        ASSERT_NO_FATAL_FAILURE(fileInKeyring(bus, session.keychain()));
        keychain = session.keychain().entries;
        session.quit();
        ASSERT_EQ(bus.countSecrets(ourEntries), 1);
    }
    AppSession::Options withSystemKeychain() const
    {
        AppSession::Options systemKeychain = options();
        systemKeychain.systemKeychain = true;
        return systemKeychain;
    }
    AppSession::Options withKeychainInMemory() const
    {
        AppSession::Options inMemory = options();
        inMemory.keychain = keychain;
        return inMemory;
    }
    // Requests to `path` that carried `token` (any, when empty), from the `from`th on.
    int sentWith(const QByteArray &path, const QByteArray &token = {}, qsizetype from = 0) const
    {
        int sent = 0;
        for (const testing_support::FakeRequest &request : server.requests().mid(from))
            sent += request.path == path && (token.isEmpty() || request.header("token") == token);
        return sent;
    }
    QByteArray filedToken() const { return keychain.begin().value().toUtf8(); }

    testing_support::PrivateSessionBus &bus = testing_support::PrivateSessionBus::forProcess();
    const QString email = QStringLiteral("doctor@example.ru");
    const QString password = QString::fromLatin1(testing_support::FakeAccounts::kCannedPassword);
    const QMap<QString, QString> ourEntries{{"server", "ru.tavrimo.secure_storage"}};
    QHash<QString, QString> keychain;
};

// A password store that is locked, its unlock prompt dismissed: the profile keeps the user and says that the store
// cannot be used, where a plain logout would show; the next start with the store unlocked is logged in.
using LockedStoreKeepsLoginTest = KeyringLoginTest;

TEST_F(LockedStoreKeepsLoginTest, ALockedPasswordStoreKeepsTheLoginAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(logInFiledInKeyring());
    ASSERT_TRUE(bus.lockKeyring());
    {
        AppSession session(withSystemKeychain());
        session.start();
        waitForCourseHome(session);
        session.click(QStringLiteral("Профиль"));
        session.waitForShown(tavrimo::account_notices::storeUnavailableKeptLogin());
        session.waitForShown(email);
        EXPECT_TRUE(session.services().authRepository().isLoggedIn());
        session.shoot(QStringLiteral("profile_password_store_locked"));
        expectNothingWentWrong(session);
        session.quit();
    }

    ASSERT_TRUE(bus.unlockKeyring());
    AppSession session(withSystemKeychain());
    session.start();
    waitForCourseHome(session);
    EXPECT_EQ(waitForOnlineLogin(session).email, email);
    EXPECT_EQ(session.services().authRepository().currentAuthState().notice, QString());
    expectNothingWentWrong(session);
}

// A password store that stays locked, its unlock prompt dismissed at the start and again at the logout: the person
// is logged out at once and told that the token could not be removed yet, and the token is not read as a login
// again; the next start whose store answers ends the token's session on the server and removes it before it could
// log anybody in, and says nothing more.
using LockedPasswordStoreTest = KeyringLoginTest;

TEST_F(LockedPasswordStoreTest, ALogoutHoldsAndTheNextStartWithTheStoreUnlockedEndsItsSession)
{
    ASSERT_NO_FATAL_FAILURE(logInFiledInKeyring());
    const QByteArray token = filedToken();

    ASSERT_TRUE(bus.lockKeyring());
    {
        AppSession session(withSystemKeychain());
        session.start();
        waitForCourseHome(session);
        session.click(QStringLiteral("Профиль"));
        session.waitForShown(tavrimo::account_notices::storeUnavailableKeptLogin());
        session.click(QStringLiteral("signOut"));
        session.waitForShown(tavrimo::account_notices::tokenNotRemoved());
        session.waitForShown(QStringLiteral("signIn"));
        EXPECT_FALSE(session.services().authRepository().isLoggedIn());
        session.shoot(QStringLiteral("profile_logout_token_not_removed"));
        expectNothingWentWrong(session);
        session.quit();
    }
    EXPECT_EQ(sentWith("/logout", token), 0) << "the token was never read";
    EXPECT_EQ(bus.countSecrets(ourEntries), 1);

    AppSession session(withKeychainInMemory());
    session.start();
    waitForCourseHome(session);
    waitUntil([&] { return sentWith("/logout", token) == 1; }, QStringLiteral("the logout on the server"));
    session.click(QStringLiteral("Профиль"));
    session.waitForShown(QStringLiteral("signIn"));
    EXPECT_EQ(session.services().authRepository().currentAuthState(), tavrimo::AccountState::notLoggedIn());
    EXPECT_EQ(api.accounts().loggedDevices(email), 0);
    EXPECT_TRUE(session.keychain().entries.isEmpty());
    expectNothingWentWrong(session);
}

// A logout held up by the locked store, then a new login in the same run while the store stays locked: the new token
// lives in memory only and nothing sends it to be logged out but the quit; the logout still waits, and the next start
// whose store answers ends the session of the token logged out of instead of logging in with it.
using LockedStoreLoginAgainTest = KeyringLoginTest;

TEST_F(LockedStoreLoginAgainTest, ALoginWhileTheStoreStaysLockedDoesNotUndoTheLogout)
{
    ASSERT_NO_FATAL_FAILURE(logInFiledInKeyring());
    const QByteArray left = filedToken();

    ASSERT_TRUE(bus.lockKeyring());
    {
        AppSession session(withSystemKeychain());
        session.start();
        waitForCourseHome(session);
        session.click(QStringLiteral("Профиль"));
        session.click(QStringLiteral("signOut"));
        session.waitForShown(tavrimo::account_notices::tokenNotRemoved());
        signInByMouse(session, email, password);
        session.waitForShown(tavrimo::account_notices::tokenKeptForSession());
        const int checksBefore = sentWith("/checkToken");
        session.returnToWindow();
        waitUntil([&] { return sentWith("/checkToken") > checksBefore || sentWith("/logout") > 0; },
                  QStringLiteral("the check on the return to the window"));
        EXPECT_EQ(sentWith("/logout"), 0) << "neither token is logged out while the person is logged in";
        EXPECT_TRUE(session.services().authRepository().isLoggedIn());
        session.waitForShown(tavrimo::account_notices::tokenKeptForSession());
        expectNothingWentWrong(session);
        session.quit();
    }
    EXPECT_EQ(sentWith("/logout", left), 0);
    EXPECT_EQ(sentWith("/logout"), 1) << "the login held in memory ends with the run";
    EXPECT_EQ(bus.countSecrets(ourEntries), 1) << "the token logged out of stays";

    const qsizetype lastStart = server.requests().size();
    AppSession session(withKeychainInMemory());
    session.start();
    waitForCourseHome(session);
    waitUntil([&] { return sentWith("/logout", left) == 1; }, QStringLiteral("the logout on the server"));
    session.click(QStringLiteral("Профиль"));
    session.waitForShown(tavrimo::account_notices::loginEndedWithApp());
    session.waitForShown(QStringLiteral("signIn"));
    EXPECT_FALSE(session.services().authRepository().isLoggedIn());
    EXPECT_EQ(sentWith("/checkToken", left, lastStart), 0) << "never read as a login again";
    EXPECT_EQ(api.accounts().loggedDevices(email), 0);
    EXPECT_TRUE(session.keychain().entries.isEmpty());
    expectNothingWentWrong(session);
}

// Without a password store the login lasts for one run: each quit ends it on the server, the next start says
// so, and logging in again takes the same one device, run after run.
using NoPasswordStoreTest = AccountEndToEndTest;

TEST_F(NoPasswordStoreTest, RestartsAndNewLoginsNeverUseUpTheAccountsDevices)
{
    const QString email = QStringLiteral("doctor@example.ru");
    const QString password = QString::fromLatin1(testing_support::FakeAccounts::kCannedPassword);
    const QString noStore = QString(channels::secure_storage::kStoreError);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        AppSession session(options());
        session.keychain().readErrorCode = noStore;
        session.keychain().writeErrorCode = noStore;
        session.start();
        if (run == 0) {
            pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        } else {
            waitForCourseHome(session);
            session.click(QStringLiteral("Профиль"));
            session.waitForShown(tavrimo::account_notices::loginEndedWithApp());
            session.waitForShown(QStringLiteral("signIn"));
            EXPECT_FALSE(session.services().authRepository().isLoggedIn());
            session.shoot(QStringLiteral("profile_login_ended_with_app"));
        }
        signInByMouse(session, email, password);
        EXPECT_EQ(api.accounts().loggedDevices(email), 1);
        expectNothingWentWrong(session);
        session.quit();
        EXPECT_EQ(api.accounts().loggedDevices(email), 0);
    }
}

} // namespace
} // namespace e2e

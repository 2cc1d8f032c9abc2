#include "account_fixture.h"

#include "account/data/auth_repository_impl.h"
#include "app/services/app_services.h"
#include "fake_server/api/fake_accounts.h"

#include <QElapsedTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The server answers the quit's logout this late: later than the quit may wait for it.
constexpr auto kLogoutDelay = 8s;

using QuitTest = AccountEndToEndTest;

// Logged in without a password store, the quit ends the login on the server; a server that answers late
// costs the quit its budget, never the end of the process, and the next start finds the folder free.
TEST_F(QuitTest, AQuitEndsWithinItsBudgetWhenTheServerAnswersTheLogoutLate)
{
    const QString email = QStringLiteral("doctor@example.ru");
    const QString password = QString::fromLatin1(testing_support::FakeAccounts::kCannedPassword);
    const struct {
        const char *name;
        std::function<void(Driver &)> quit;
    } cases[] = {
        {"SIGTERM", [](Driver &driver) { driver.signal(SIGTERM); }},
        {"the window closed", [](Driver &driver) { driver.process.write("close\n"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearFaults();
        const QTemporaryDir folder; // each run starts as a new user
        Driver driver(QStringLiteral(E2E_SESSION_DRIVER),
                      {folder.path(), server.hostAndPort(), caFile(), email, password});
        driver.waitForLine("logged-in");
        ASSERT_EQ(api.accounts().loggedDevices(email), 1);
        server.setFault("/logout", testing_support::ServerFault::slow(kLogoutDelay));

        QElapsedTimer quitting;
        quitting.start();
        c.quit(driver);
        driver.waitForEnd();
        EXPECT_LT(quitting.elapsed(), std::chrono::milliseconds(kLogoutDelay).count())
            << "the quit waited for the server's answer";
        EXPECT_EQ(driver.process.exitStatus(), QProcess::NormalExit) << driver.errors.toStdString();
        EXPECT_EQ(driver.process.exitCode(), 0) << driver.errors.toStdString();
        EXPECT_TRUE(driver.output.contains("event loop ended\n"));
        EXPECT_EQ(api.accounts().loggedDevices(email), 0) << "the logout reached the server";

        server.clearFaults();
        AppSession next({folder.path(), server.hostAndPort(), caFile()});
        next.start(); // throws when the folder is still held
        waitForCourseHome(next);
        EXPECT_FALSE(next.services().authRepository().isLoggedIn());
    }
}

// Lets a read of the named pipe at `path` end, whether it is waiting already or starts later, until the program has
// ended: each opening for writing, closed at once, ends a read that waits with nothing read.
void endPipeReadsUntilTheEnd(Driver &program, const QByteArray &path)
{
    waitUntil(
        [&] {
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            return program.process.state() == QProcess::NotRunning;
        },
        QStringLiteral("the driver's end"));
}

// What holds the folder when the driver starts.
enum class FirstCopy { none, answering, hung };

// A termination signal at any stage of the start ends the program by its own quit, with status 0, never by an
// abort: the quit's work finds only what the start has made so far. Where a stage may be passed within a few
// events, the start is held in it by a box read that waits (a slow disk) until the quit has run. A later start
// quits while it waits for the copy that holds its folder, one that answers or one that hangs.
TEST(StartQuitTest, ASignalAtAnyStageOfTheStartEndsTheProgramWithStatusZero)
{
    const struct {
        const char *stage;
        int signal;
        // The box whose read holds the start in the stage until the quit has run.
        const char *heldBox;
        FirstCopy first;
    } cases[] = {
        {"entry", SIGTERM, nullptr, FirstCopy::none},        {"services", SIGTERM, "user.box", FirstCopy::none},
        {"services", SIGINT, "user.box", FirstCopy::none},   {"services", SIGHUP, "user.box", FirstCopy::none},
        {"login", SIGTERM, "tooltips.box", FirstCopy::none}, {"root", SIGINT, nullptr, FirstCopy::none},
        {"first-screen", SIGHUP, nullptr, FirstCopy::none},  {"waiting", SIGTERM, nullptr, FirstCopy::answering},
        {"waiting", SIGINT, nullptr, FirstCopy::hung},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.stage) + ", signal " + std::to_string(c.signal));
        const QTemporaryDir home;
        const QString documents = home.filePath(QStringLiteral("data/Tavrimo/Tavrimo"));
        ASSERT_TRUE(QDir().mkpath(documents));
        const QByteArray heldBox =
            c.heldBox ? QFile::encodeName(QDir(documents).filePath(QString::fromLatin1(c.heldBox))) : QByteArray();
        if (c.heldBox)
            ASSERT_EQ(::mkfifo(heldBox.constData(), 0600), 0) << std::strerror(errno);
        Driver first;
        if (c.first != FirstCopy::none) {
            startProgram(first, home);
            first.waitForLine("open native database"); // it holds the folder
            if (c.first == FirstCopy::hung)
                first.signal(SIGSTOP);
        }
        Driver program;
        startProgram(program, home, QStringLiteral(E2E_START_QUIT_DRIVER),
                     {QString::fromLatin1(c.stage), QString::number(c.signal)});
        if (c.heldBox) {
            waitUntil(
                [&] {
                    return program.output.contains("quit ran\n") || program.process.state() == QProcess::NotRunning;
                },
                QStringLiteral("the quit"));
            endPipeReadsUntilTheEnd(program, heldBox);
        }
        program.waitForEnd();
        EXPECT_TRUE(program.output.contains("signalled\n")) << program.output.toStdString();
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit) << program.errors.toStdString();
        EXPECT_EQ(program.process.exitCode(), 0) << program.errors.toStdString();
        EXPECT_TRUE(program.output.contains("quit ran\n")) << program.errors.toStdString();
        if (c.first != FirstCopy::none) {
            first.signal(SIGCONT);
            first.signal(SIGTERM);
            first.waitForEnd();
            EXPECT_EQ(first.process.exitCode(), 0) << first.errors.toStdString();
        }
    }
}

// Makes the database one that does not open (its first page damaged) and that takes long to check
// page by page (a large file, mostly a hole on the disk).
void damageAndEnlarge(const QString &database)
{
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(1024);
    file.write(QByteArray(512, '\x5a'));
    ASSERT_TRUE(file.resize(qint64(2) * 1024 * 1024 * 1024));
}

// A quit while the database is being checked at start: what the check's end sets off finds nothing
// torn down, and the program ends with 0.
TEST_F(EndToEndTest, AQuitDuringTheDatabasesCheckEndsCleanly)
{
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("data/Tavrimo/Tavrimo"));
    ASSERT_TRUE(QDir().mkpath(documents));
    {
        AppSession first({documents, server.hostAndPort(), caFile()});
        first.start();
    }
    damageAndEnlarge(QDir(documents).filePath(QStringLiteral("velmora.db")));

    Driver program;
    startProgram(program, home);
    program.waitForLine("open native database");
    // The root view is up under the launch view (it loads the image plugins) while the check goes on.
    const auto rootViewUp = [&program] {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.process.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    waitUntil(rootViewUp, QStringLiteral("the root view"));
    program.signal(SIGTERM);
    program.waitForEnd();
    EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit) << program.errors.toStdString();
    EXPECT_EQ(program.process.exitCode(), 0) << program.errors.toStdString();
}

// The same file left to its check: the window says the data is being checked, then names the damage.
TEST_F(EndToEndTest, ALongCheckOfADamagedDatabaseIsShownAndEndsOnTheStartupError)
{
    {
        AppSession first(options());
        first.start();
    }
    damageAndEnlarge(QDir(dataFolder()).filePath(QStringLiteral("velmora.db")));

    AppSession restarted(options());
    try {
        restarted.start();
    } catch (const std::exception &) {
        // The start ends before the root view is up; what the window shows is what counts.
    }
    waitUntil([&] { return !restarted.startupErrorMessage().isEmpty() || !restarted.launchMessage().isEmpty(); },
              QStringLiteral("the check's notice or the start-up error"));
    EXPECT_TRUE(restarted.launchMessage().startsWith(QStringLiteral("Проверяем данные приложения")))
        << restarted.launchMessage().toStdString();
    restarted.shoot(QStringLiteral("checking_data"));
    waitUntil([&] { return !restarted.startupErrorMessage().isEmpty(); }, QStringLiteral("the start-up error"));
    EXPECT_TRUE(restarted.startupErrorMessage().contains(QStringLiteral("базы данных в папке данных повреждён")))
        << restarted.startupErrorMessage().toStdString();
}

} // namespace
} // namespace e2e

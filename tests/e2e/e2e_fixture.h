#pragma once

#include "app_session.h"
#include "fake_server/content_store.h"
#include "fake_server/standard_content.h"
#include "served_content.h"
#include "user_steps.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace e2e {

// A data folder of its own and the fake server with the standard catalogue, listening.
class ServedFolder : public ServedContent {
public:
    ServedFolder()
    {
        EXPECT_TRUE(isReady());
        EXPECT_TRUE(QDir().mkpath(dataFolder()));
    }

    QString dataFolder() const { return scratch.filePath(QStringLiteral("data")); }
    AppSession::Options options() const { return {dataFolder(), hostAndPort(), caFile()}; }
};

// A copy of the application in a process of its own, its output collected as it comes.
struct Driver {
    Driver()
    {
        QObject::connect(&process, &QProcess::readyReadStandardOutput,
                         [this] { output += process.readAllStandardOutput(); });
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { errors += process.readAllStandardError(); });
    }
    Driver(const QString &program, const QStringList &arguments) : Driver() { start(program, arguments); }

    void start(const QString &program, const QStringList &arguments) { process.start(program, arguments); }

    ~Driver()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // Waits until it prints the line `line`; fails the test when it ends first.
    void waitForLine(const QByteArray &line)
    {
        const QByteArray whole = line + '\n';
        waitUntil([&] { return output.contains(whole) || process.state() == QProcess::NotRunning; },
                  QStringLiteral("the driver's line ") + QString::fromUtf8(line));
        EXPECT_TRUE(output.contains(whole)) << output.toStdString() << errors.toStdString();
    }

    void signal(int number) const { ::kill(pid_t(process.processId()), number); }

    void waitForEnd(std::chrono::milliseconds limit = kPatience)
    {
        waitUntil([&] { return process.state() == QProcess::NotRunning; }, QStringLiteral("the driver's end"), limit);
    }

    QProcess process;
    QByteArray output;
    QByteArray errors;
};

// Starts the program itself (or a driver that runs its entry) over a home of its own, offscreen.
inline void startProgram(Driver &program, const QTemporaryDir &home,
                         const QString &path = QStringLiteral(TAVRIMO_PROGRAM), const QStringList &arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.process.setProcessEnvironment(environment);
    program.start(path, arguments);
}

// A served folder for each test.
class EndToEndTest : public ::testing::Test {
protected:
    QString dataFolder() const { return served.dataFolder(); }
    QString caFile() const { return served.caFile(); }
    AppSession::Options options() const { return served.options(); }

    // Runs a driver (a copy of the application in a process of its own) over the data folder, the
    // server and its CA, followed by `arguments`, until it prints the line `until`, then kills it
    // (SIGKILL); returns its output.
    QByteArray runUntilKilled(const QString &driverProgram, const QStringList &arguments, const QByteArray &until)
    {
        return runUntilSignalled(driverProgram, arguments, until, SIGKILL);
    }

    // The same ended by another signal, after which it must quit on its own with exit code 0.
    QByteArray runUntilSignalled(const QString &driverProgram, const QStringList &arguments, const QByteArray &until,
                                 int signal)
    {
        Driver driver(driverProgram, QStringList{dataFolder(), server.hostAndPort(), caFile()} + arguments);
        driver.waitForLine(until);
        driver.signal(signal);
        driver.waitForEnd();
        if (signal == SIGKILL) {
            EXPECT_EQ(driver.process.exitStatus(), QProcess::CrashExit);
        } else {
            EXPECT_EQ(driver.process.exitStatus(), QProcess::NormalExit) << driver.errors.toStdString();
            EXPECT_EQ(driver.process.exitCode(), 0) << driver.errors.toStdString();
        }
        return driver.output;
    }

    ServedFolder served;
    testing_support::FakeServer &server = served.server;
};

} // namespace e2e

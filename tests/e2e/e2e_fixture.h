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
        return runUntil(driverProgram, arguments, until, Stop::kill);
    }

    // The same, but ended as at a logout or shutdown (SIGTERM), after which it must quit on its own
    // with exit code 0.
    QByteArray runUntilTerminated(const QString &driverProgram, const QStringList &arguments, const QByteArray &until)
    {
        return runUntil(driverProgram, arguments, until, Stop::terminate);
    }

    ServedFolder served;
    testing_support::FakeServer &server = served.server;

private:
    enum class Stop { kill, terminate };

    QByteArray runUntil(const QString &driverProgram, const QStringList &arguments, const QByteArray &until, Stop stop)
    {
        QProcess driver;
        QByteArray output;
        QByteArray errors;
        QObject::connect(&driver, &QProcess::readyReadStandardOutput,
                         [&] { output += driver.readAllStandardOutput(); });
        QObject::connect(&driver, &QProcess::readyReadStandardError, [&] { errors += driver.readAllStandardError(); });
        driver.start(driverProgram, QStringList{dataFolder(), server.hostAndPort(), caFile()} + arguments);
        const QByteArray line = until + '\n';
        waitUntil([&] { return output.contains(line) || driver.state() == QProcess::NotRunning; },
                  QStringLiteral("the driver's line ") + QString::fromUtf8(until));
        EXPECT_TRUE(output.contains(line)) << output.toStdString() << errors.toStdString();
        if (stop == Stop::kill)
            driver.kill();
        else
            driver.terminate();
        waitUntil([&] { return driver.state() == QProcess::NotRunning; }, QStringLiteral("the driver's end"));
        if (stop == Stop::kill) {
            EXPECT_EQ(driver.exitStatus(), QProcess::CrashExit);
        } else {
            EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit) << errors.toStdString();
            EXPECT_EQ(driver.exitCode(), 0) << errors.toStdString();
        }
        return output;
    }
};

} // namespace e2e

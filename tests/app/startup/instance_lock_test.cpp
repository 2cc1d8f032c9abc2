#include "app/platform/instance_lock.h"
#include "common/time/system_timer_source.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavrimo;
using testing_support::await;

namespace {

class InstanceLockTest : public ::testing::Test {
protected:
    QByteArray lockFileBytes() const
    {
        QFile file(QDir(dir.path()).filePath("tavrimo.lock"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    SystemTimerSource timers;
};

TEST_F(InstanceLockTest, ASecondClaimOnTheSameFolderFailsAndLeavesTheFirstsLockAlone)
{
    auto first = std::make_unique<InstanceLock>(dir.path());
    ASSERT_TRUE(first->tryClaim());
    const QByteArray held = lockFileBytes();
    ASSERT_FALSE(held.isEmpty());

    InstanceLock second(dir.path());
    EXPECT_FALSE(second.tryClaim());
    EXPECT_EQ(lockFileBytes(), held);

    first.reset();
    EXPECT_TRUE(second.tryClaim()) << "the folder is free once the first copy has ended";
}

TEST_F(InstanceLockTest, ALockLeftByAProcessThatDiedIsTakenOver)
{
    // What a crashed copy leaves: its process id, which no process has now.
    QFile stale(QDir(dir.path()).filePath("tavrimo.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray("2147483646\n") + QCoreApplication::applicationName().toUtf8() + "\n"
                + QHostInfo::localHostName().toUtf8() + "\n");
    stale.close();

    InstanceLock lock(dir.path());
    EXPECT_TRUE(lock.tryClaim());
}

TEST_F(InstanceLockTest, ALaterStartBringsTheOwnersWindowForward)
{
    InstanceLock owner(dir.path());
    ASSERT_TRUE(owner.tryClaim());
    int activations = 0;
    owner.listen([&activations] { ++activations; });

    EXPECT_TRUE(await(InstanceLock::askOwnerToActivate(dir.path(), timers)));
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(await(InstanceLock::askOwnerToActivate(dir.path(), timers)));
    EXPECT_EQ(activations, 2);
}

TEST_F(InstanceLockTest, WithoutAnAnsweringOwnerTheLaterStartIsTold)
{
    EXPECT_FALSE(await(InstanceLock::askOwnerToActivate(dir.path(), timers))) << "nobody listens";

    // An owner that accepts the connection but never answers, as a hanging copy would.
    QLocalServer silent;
    QLocalServer::removeServer(InstanceLock::channelName(dir.path()));
    ASSERT_TRUE(silent.listen(InstanceLock::channelName(dir.path())));
    VirtualTimerSource virtualTimers;
    auto asking = InstanceLock::askOwnerToActivate(dir.path(), virtualTimers);
    QCoreApplication::processEvents();
    virtualTimers.advance(InstanceLock::kAnswerTimeLimit);
    EXPECT_FALSE(await(std::move(asking)));
}

TEST_F(InstanceLockTest, TheChannelNameDependsOnTheFolderOnly)
{
    EXPECT_EQ(InstanceLock::channelName(dir.path()), InstanceLock::channelName(dir.path() + "/"));
    EXPECT_EQ(InstanceLock::channelName(dir.path()), InstanceLock::channelName(dir.path() + "/sub/.."));
    QTemporaryDir other;
    EXPECT_NE(InstanceLock::channelName(dir.path()), InstanceLock::channelName(other.path()));
}

} // namespace

/*
 * Checks that one copy of the application owns a data folder at a time and that a later copy can
 * call the owner forward. tryClaim() is taken through its outcomes Owned, HeldByAnotherCopy and
 * Failed on tavrimo.lock in a temporary folder. listen() and askOwnerToActivate() then meet on a
 * local channel named after the folder. Both sides live in one process here, with two InstanceLock
 * objects acting as two copies.
 */
#include "app/platform/instance_lock.h"
#include "common/time/system_timer_source.h"
#include "support/await.h"
#include "support/full_disk.h"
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
    // Gives an empty array both for a missing and for an unreadable file, so a test must first
    // assert that the bytes are not empty before comparing with them.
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
    // Held by pointer so that reset() can end the first copy in the middle of the test.
    auto first = std::make_unique<InstanceLock>(dir.path());
    ASSERT_EQ(first->tryClaim(), InstanceLock::Claim::Owned);
    const QByteArray held = lockFileBytes();
    ASSERT_FALSE(held.isEmpty());

    InstanceLock second(dir.path());
    EXPECT_EQ(second.tryClaim(), InstanceLock::Claim::HeldByAnotherCopy);
    EXPECT_EQ(lockFileBytes(), held);

    // Destroying the owner frees the folder. The second object then tries again, so a refused
    // claim is not final.
    first.reset();
    EXPECT_EQ(second.tryClaim(), InstanceLock::Claim::Owned) << "the folder is free once the first copy has ended";
}

// Only a lock held by a running copy means another copy: a folder that cannot hold the lock is a
// failure of its own, with its reason, and leaves nothing behind.
TEST_F(InstanceLockTest, AFolderThatCannotHoldTheLockFailsWithoutBlamingAnotherCopy)
{
    const QString blocker = dir.filePath("file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // A path below a regular file cannot become a folder, not even for root, so this fails under
    // any user.
    InstanceLock underAFile(blocker + "/documents");
    EXPECT_EQ(underAFile.tryClaim(), InstanceLock::Claim::Failed);
    EXPECT_TRUE(underAFile.failure().contains("cannot create the data folder")) << underAFile.failure().toStdString();

    InstanceLock onAFullDisk(dir.path());
    {
        // The disk counts as full while this object lives; the braces end that before the last
        // claim. The reason is read after them, so the lock has to keep it.
        testing_support::FullDisk full;
        EXPECT_EQ(onAFullDisk.tryClaim(), InstanceLock::Claim::Failed);
    }
    EXPECT_TRUE(onAFullDisk.failure().contains("cannot write the lock file")) << onAFullDisk.failure().toStdString();
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("tavrimo.lock")));
    EXPECT_EQ(onAFullDisk.tryClaim(), InstanceLock::Claim::Owned) << "with room again the folder is claimed";
}

TEST_F(InstanceLockTest, ALockLeftByAProcessThatDiedIsTakenOver)
{
    // What a crashed copy leaves: its process id, which no process has now.
    QFile stale(QDir(dir.path()).filePath("tavrimo.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The lines hold the process id, the application name and the host name. The last two are
    // those of this process, so the id alone marks the lock as stale.
    stale.write(QByteArray("2147483646\n") + QCoreApplication::applicationName().toUtf8() + "\n"
                + QHostInfo::localHostName().toUtf8() + "\n");
    stale.close();

    InstanceLock lock(dir.path());
    EXPECT_EQ(lock.tryClaim(), InstanceLock::Claim::Owned);
}

TEST_F(InstanceLockTest, ALaterStartBringsTheOwnersWindowForward)
{
    InstanceLock owner(dir.path());
    ASSERT_EQ(owner.tryClaim(), InstanceLock::Claim::Owned);
    int activations = 0;
    owner.listen([&activations] { ++activations; });

    EXPECT_TRUE(await(InstanceLock::askOwnerToActivate(dir.path(), timers)));
    EXPECT_EQ(activations, 1);
    // Asked a second time because the owner has to keep listening after its first answer.
    EXPECT_TRUE(await(InstanceLock::askOwnerToActivate(dir.path(), timers)));
    EXPECT_EQ(activations, 2);
}

TEST_F(InstanceLockTest, WithoutAnAnsweringOwnerTheLaterStartIsTold)
{
    EXPECT_FALSE(await(InstanceLock::askOwnerToActivate(dir.path(), timers))) << "nobody listens";

    // An owner that accepts the connection but never answers, as a hanging copy would.
    QLocalServer silent;
    // On Unix a socket file left under this name would make listen() fail.
    QLocalServer::removeServer(InstanceLock::channelName(dir.path()));
    ASSERT_TRUE(silent.listen(InstanceLock::channelName(dir.path())));
    VirtualTimerSource virtualTimers;
    auto asking = InstanceLock::askOwnerToActivate(dir.path(), virtualTimers);
    // Lets the connection be made before virtual time jumps by the whole limit, so the answer is
    // what is missing and the test does not wait in real time.
    QCoreApplication::processEvents();
    virtualTimers.advance(InstanceLock::kAnswerTimeLimit);
    EXPECT_FALSE(await(std::move(asking)));
}

TEST_F(InstanceLockTest, TheChannelNameDependsOnTheFolderOnly)
{
    // Different spellings of one folder must give one name, or a later copy would ask on a channel
    // where the owner does not listen. The folder sub does not exist here.
    EXPECT_EQ(InstanceLock::channelName(dir.path()), InstanceLock::channelName(dir.path() + "/"));
    EXPECT_EQ(InstanceLock::channelName(dir.path()), InstanceLock::channelName(dir.path() + "/sub/.."));
    QTemporaryDir other;
    EXPECT_NE(InstanceLock::channelName(dir.path()), InstanceLock::channelName(other.path()));
}

} // namespace

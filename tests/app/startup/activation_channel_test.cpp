/*
 * Checks how a later start on the same folder hands over to the copy already running there. The
 * running ActivationChannel listens under a socket name derived from the folder, and
 * `askToActivate` connects by that name. It yields true once the running copy has answered and
 * false when none does. Real local sockets are used throughout; only the silent-copy case replaces
 * the clock, to reach the time limit without waiting.
 */
#include "app/platform/activation_channel.h"
#include "common/time/system_timer_source.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavrimo;
using testing_support::await;

namespace {

class ActivationChannelTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SystemTimerSource timers;
    int activations = 0;
};

TEST_F(ActivationChannelTest, EachLaterStartBringsTheRunningWindowForward)
{
    ActivationChannel running(dir.path(), [this] { ++activations; });

    EXPECT_TRUE(await(ActivationChannel::askToActivate(dir.path(), timers)));
    // The callback must already have run when the positive answer arrives, since nothing else is
    // awaited before this check.
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(await(ActivationChannel::askToActivate(dir.path(), timers)));
    EXPECT_EQ(activations, 2);

    QTemporaryDir otherFolder;
    EXPECT_FALSE(await(ActivationChannel::askToActivate(otherFolder.path(), timers)))
        << "a copy on another folder is not asked";
    EXPECT_EQ(activations, 2);
}

TEST_F(ActivationChannelTest, ASocketLeftByACopyThatDiedDoesNotStopTheNextOne)
{
    // A copy killed outright leaves its socket's file behind.
    QFile left(QDir(QDir::tempPath()).filePath(ActivationChannel::socketName(dir.path())));
    // On Unix, Qt puts a local socket with a plain name in the temporary folder, so this ordinary
    // file occupies the channel's place. Listening succeeds only if the channel clears it first.
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();

    ActivationChannel running(dir.path(), [this] { ++activations; });

    EXPECT_TRUE(await(ActivationChannel::askToActivate(dir.path(), timers)));
    EXPECT_EQ(activations, 1);
}

TEST_F(ActivationChannelTest, WithoutAnAnsweringCopyTheLaterStartIsTold)
{
    EXPECT_FALSE(await(ActivationChannel::askToActivate(dir.path(), timers))) << "nobody listens";

    // A copy that accepts the connection but never answers, as a hanging one would.
    QLocalServer silent;
    QLocalServer::removeServer(ActivationChannel::socketName(dir.path()));
    ASSERT_TRUE(silent.listen(ActivationChannel::socketName(dir.path())));
    VirtualTimerSource virtualTimers;
    auto asking = ActivationChannel::askToActivate(dir.path(), virtualTimers);
    // Lets the connection proceed before the clock moves, so the limit is meant to expire on a
    // copy that was reached but stays silent.
    QCoreApplication::processEvents();
    virtualTimers.advance(ActivationChannel::kAnswerTimeLimit);
    EXPECT_FALSE(await(std::move(asking)));
}

TEST_F(ActivationChannelTest, TheSocketNameDependsOnTheFolderOnly)
{
    const QString name = ActivationChannel::socketName(dir.path());
    EXPECT_EQ(name, ActivationChannel::socketName(dir.path() + "/"));
    // No folder `sub` exists, so the path has to be simplified as text; resolving it through the
    // file system would fail.
    EXPECT_EQ(name, ActivationChannel::socketName(dir.path() + "/sub/.."));
    QTemporaryDir other;
    EXPECT_NE(name, ActivationChannel::socketName(other.path()));
}

} // namespace

#include "app/platform/instance_lock.h"
#include "app/startup/later_start.h"
#include "common/async/stop_request.h"
#include "common/time/system_timer_source.h"
#include "engine/engine_view_controller.h"
#include "support/await.h"
#include "support/full_disk.h"
#include "support/virtual_timer_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocalServer>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tavrimo;
using testing_support::await;

namespace {

class InstanceLockTest : public ::testing::Test {
protected:
    // The owner answers every later start, bringing its window forward; `activations` counts them.
    void listenCounting(InstanceLock &owner)
    {
        owner.listen([this] {
            ++activations;
            return true;
        });
    }

    int activations = 0;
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
    ASSERT_EQ(first->tryClaim(), InstanceLock::Claim::Owned);
    ASSERT_TRUE(QFile::exists(QDir(dir.path()).filePath("tavrimo.lock")));
    const QByteArray held = lockFileBytes();

    InstanceLock second(dir.path());
    EXPECT_EQ(second.tryClaim(), InstanceLock::Claim::HeldByAnotherCopy);
    EXPECT_EQ(lockFileBytes(), held);

    first.reset();
    EXPECT_EQ(second.tryClaim(), InstanceLock::Claim::Owned) << "the folder is free once the first copy has ended";
}

// Only a lock held by a running copy means another copy: a folder that cannot hold the lock is a
// failure of its own, with its reason.
TEST_F(InstanceLockTest, AFolderThatCannotHoldTheLockFailsWithoutBlamingAnotherCopy)
{
    const QString blocker = dir.filePath("file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    InstanceLock underAFile(blocker + "/documents");
    EXPECT_EQ(underAFile.tryClaim(), InstanceLock::Claim::Failed);
    EXPECT_TRUE(underAFile.failure().contains("cannot create the data folder")) << underAFile.failure().toStdString();

    // Where the lock file cannot be opened at all.
    ASSERT_TRUE(QDir(dir.path()).mkdir("tavrimo.lock"));
    InstanceLock overAFolder(dir.path());
    EXPECT_EQ(overAFolder.tryClaim(), InstanceLock::Claim::Failed);
    EXPECT_TRUE(overAFolder.failure().contains("cannot open the lock file")) << overAFolder.failure().toStdString();
}

// What a copy that ended without cleaning up leaves behind never keeps a later start out: whose
// process id the file names, and whether the disk has room for anything, do not matter.
TEST_F(InstanceLockTest, ALockFileLeftBehindIsTakenOver)
{
    const auto leftBy = [](qint64 pid, const QString &name) {
        return QByteArray::number(pid) + '\n' + name.toUtf8() + '\n' + QHostInfo::localHostName().toUtf8() + '\n';
    };
    // A process that runs now under the name the file records: this test's own.
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const struct {
        const char *name;
        QByteArray content;
        bool fullDisk;
    } cases[] = {
        {"a process that died", leftBy(2147483646, QCoreApplication::applicationName()), false},
        {"the id of a live process with the same name", leftBy(QCoreApplication::applicationPid(), ownName), false},
        {"a process that died, on a full disk", leftBy(2147483646, QCoreApplication::applicationName()), true},
        {"an empty file", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile stale(QDir(dir.path()).filePath("tavrimo.lock"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stale.write(c.content);
        stale.close();

        InstanceLock lock(dir.path());
        std::optional<testing_support::FullDisk> full;
        if (c.fullDisk)
            full.emplace();
        EXPECT_EQ(lock.tryClaim(), InstanceLock::Claim::Owned) << lock.failure().toStdString();
        full.reset();
        InstanceLock second(dir.path());
        EXPECT_EQ(second.tryClaim(), InstanceLock::Claim::HeldByAnotherCopy) << "and then holds it";
    }
}

// The lock goes with the process, however it ends.
TEST_F(InstanceLockTest, ALockOfAKilledProcessIsFreeAtOnce)
{
    // The child takes the lock, says so, and waits to be killed.
    const QString script = QStringLiteral("exec 9>\"$1/tavrimo.lock\" && flock -n 9 && echo locked && exec sleep 60");
    QProcess child;
    child.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), dir.path()});
    ASSERT_TRUE(child.waitForReadyRead(10000)) << child.readAllStandardError().toStdString();
    ASSERT_EQ(child.readAllStandardOutput(), QByteArray("locked\n"));

    InstanceLock whileItRuns(dir.path());
    EXPECT_EQ(whileItRuns.tryClaim(), InstanceLock::Claim::HeldByAnotherCopy);
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(whileItRuns.tryClaim(), InstanceLock::Claim::Owned);
}

// A program the owner opens (a browser for a link) may outlive it: it must not hold the folder.
TEST_F(InstanceLockTest, AProgramTheOwnerStartedDoesNotHoldTheLock)
{
    auto owner = std::make_unique<InstanceLock>(dir.path());
    ASSERT_EQ(owner->tryClaim(), InstanceLock::Claim::Owned);
    QProcess child;
    child.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo started && exec sleep 60")});
    ASSERT_TRUE(child.waitForReadyRead(10000)) << child.readAllStandardError().toStdString();

    owner.reset();
    InstanceLock next(dir.path());
    EXPECT_EQ(next.tryClaim(), InstanceLock::Claim::Owned) << "the child inherited the lock";
    child.kill();
    child.waitForFinished(10000);
}

TEST_F(InstanceLockTest, ALaterStartBringsTheOwnersWindowForward)
{
    InstanceLock owner(dir.path());
    ASSERT_EQ(owner.tryClaim(), InstanceLock::Claim::Owned);
    listenCounting(owner);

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

// An owner killed outright leaves its channel's socket behind; the next owner takes the name over, so
// later starts can still reach its window.
TEST_F(InstanceLockTest, ADeadOwnersChannelIsReplacedByTheNextOwner)
{
    const QByteArray path = QFile::encodeName(QDir(QDir::tempPath()).filePath(InstanceLock::channelName(dir.path())));
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(left, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr *>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(left); // as the kernel does for a killed process: the file stays
    ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(path)));

    InstanceLock owner(dir.path());
    ASSERT_EQ(owner.tryClaim(), InstanceLock::Claim::Owned);
    listenCounting(owner);
    EXPECT_TRUE(await(InstanceLock::askOwnerToActivate(dir.path(), timers)));
    EXPECT_EQ(activations, 1);
}

// The later start's wait for the owner, in virtual time, in its window. Every case ends by stopping the wait, as
// the program's quit does, so that none is left suspended over a fixture that has gone, whatever the case did.
class LaterStartTest : public InstanceLockTest {
protected:
    void TearDown() override
    {
        quitting.request();
        // The channel of an ask cut short goes with the events that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // As the program does: the wait starts before the launch view is shown.
    void startWaiting()
    {
        ASSERT_EQ(later.tryClaim(), InstanceLock::Claim::HeldByAnotherCopy);
        m_waiting = [](LaterStartTest &test) -> QCoro::Task<> {
            test.decided = co_await waitForRunningCopy(test.later, &test.engine, test.virtualTimers, test.quitting);
        }(*this);
        engine.showLaunchView();
    }

    // What the window says while it waits.
    QString shown() const { return engine.isShowingLaunchView() ? engine.launchMessage() : QString(); }

    // Lets `steps` retry intervals pass, the events of each handled; `each` runs at every step.
    void pass(
        int steps, const std::function<void(int)> &each = [](int) {})
    {
        for (int step = 0; step < steps && !decided; ++step) {
            each(step);
            QCoreApplication::processEvents();
            virtualTimers.advance(InstanceLock::kRetryInterval);
        }
    }

    QQuickWindow window;
    engine::EngineViewController engine{window};
    InstanceLock later{dir.path()};
    VirtualTimerSource virtualTimers;
    StopRequest quitting;
    std::optional<InstanceLock::Handover> decided;

private:
    std::optional<QCoro::Task<>> m_waiting;
};

constexpr int kPatienceSteps = int(InstanceLock::kOwnerPatience / InstanceLock::kRetryInterval);

// An owner still starting (its channel not open yet, then its thread busy for three times the limit on one
// answer) still brings its window forward, and the later start quits quietly.
TEST_F(LaterStartTest, AnOwnerBusyStartingIsWaitedFor)
{
    InstanceLock owner(dir.path());
    ASSERT_EQ(owner.tryClaim(), InstanceLock::Claim::Owned);
    startWaiting();
    EXPECT_EQ(shown(), kWaitingForRunningCopy) << "from the first moment";
    pass(20);
    EXPECT_FALSE(decided) << "decided before the owner could answer";
    EXPECT_EQ(shown(), kWaitingForRunningCopy);
    listenCounting(owner);
    // The later start connects; the owner's thread, busy starting, handles nothing for a long while.
    virtualTimers.advance(InstanceLock::kRetryInterval);
    virtualTimers.advance(3 * InstanceLock::kAnswerTimeLimit);
    EXPECT_FALSE(decided);
    EXPECT_TRUE(QTest::qWaitFor([&] { return decided.has_value(); }, 10'000));
    EXPECT_EQ(decided, InstanceLock::Handover::activated);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(shown(), kWaitingForRunningCopy) << "until this window goes";
}

TEST_F(LaterStartTest, AnOwnerThatQuitsMeanwhileLeavesTheFolderToTheLaterStart)
{
    auto owner = std::make_unique<InstanceLock>(dir.path());
    ASSERT_EQ(owner->tryClaim(), InstanceLock::Claim::Owned);
    // Quitting: its window is gone, then its channel, then the process.
    owner->listen([] { return false; });
    startWaiting();
    EXPECT_EQ(shown(), kWaitingForRunningCopy);
    pass(kPatienceSteps, [&](int step) {
        if (step == 10)
            owner->stopListening();
        if (step == 20)
            owner.reset();
    });
    EXPECT_EQ(decided, InstanceLock::Handover::released);
    EXPECT_TRUE(engine.isShowingLaunchView()) << "this start goes on";
    EXPECT_EQ(engine.launchMessage(), QString()) << "and no longer waits";
    InstanceLock third(dir.path());
    EXPECT_EQ(third.tryClaim(), InstanceLock::Claim::HeldByAnotherCopy) << "the later start holds it now";
}

// What a copy that hangs does once the later start has told of it.
enum class AfterHanging { hangsOn, answersAgain, ends };

class HungOwnerTest : public LaterStartTest, public ::testing::WithParamInterface<AfterHanging> {};

// A copy that holds the folder and does not answer is told of once the patience is spent, and waited for on:
// when it answers again its window comes forward and the later start goes, when it ends the later start goes on
// from its launch view, as either would have within the patience.
TEST_P(HungOwnerTest, IsToldOfAfterThePatienceAndStillWaitedFor)
{
    auto owner = std::make_unique<InstanceLock>(dir.path());
    ASSERT_EQ(owner->tryClaim(), InstanceLock::Claim::Owned);
    // A hanging copy: the system accepts the connection, nobody answers.
    auto hung = std::make_unique<QLocalServer>();
    QLocalServer::removeServer(InstanceLock::channelName(dir.path()));
    ASSERT_TRUE(hung->listen(InstanceLock::channelName(dir.path())));
    startWaiting();
    EXPECT_EQ(shown(), kWaitingForRunningCopy);
    pass(kPatienceSteps - 10);
    EXPECT_FALSE(decided) << "gave up on a copy that may only be busy";
    EXPECT_EQ(shown(), kWaitingForRunningCopy);
    pass(20);
    EXPECT_FALSE(engine.isShowingLaunchView());
    ASSERT_NE(engine.rootItem(), nullptr);
    EXPECT_EQ(engine.rootItem()->property("title").toString(),
              QStringLiteral("Приложение уже открыто, но не отвечает"));
    pass(3 * kPatienceSteps);
    EXPECT_FALSE(decided) << "stopped waiting for it";

    switch (GetParam()) {
    case AfterHanging::hangsOn:
        EXPECT_EQ(engine.rootItem()->property("title").toString(),
                  QStringLiteral("Приложение уже открыто, но не отвечает"));
        return;
    case AfterHanging::answersAgain:
        hung.reset();
        listenCounting(*owner);
        break;
    case AfterHanging::ends:
        hung.reset();
        owner.reset();
        break;
    }
    pass(kPatienceSteps);
    EXPECT_TRUE(QTest::qWaitFor([&] { return decided.has_value(); }, 10'000));
    if (GetParam() == AfterHanging::answersAgain) {
        EXPECT_EQ(decided, InstanceLock::Handover::activated);
        EXPECT_EQ(activations, 1);
        return;
    }
    EXPECT_EQ(decided, InstanceLock::Handover::released);
    EXPECT_TRUE(engine.isShowingLaunchView()) << "this start goes on";
    EXPECT_EQ(engine.rootItem(), nullptr) << "under the message of the hung copy";
    EXPECT_EQ(engine.launchMessage(), QString());
    InstanceLock third(dir.path());
    EXPECT_EQ(third.tryClaim(), InstanceLock::Claim::HeldByAnotherCopy) << "the later start holds it now";
}

INSTANTIATE_TEST_SUITE_P(Afterwards, HungOwnerTest,
                         ::testing::Values(AfterHanging::hangsOn, AfterHanging::answersAgain, AfterHanging::ends),
                         [](const ::testing::TestParamInfo<AfterHanging> &info) {
                             switch (info.param) {
                             case AfterHanging::hangsOn:
                                 return "ItHangsOn";
                             case AfterHanging::answersAgain:
                                 return "ItAnswersAgain";
                             case AfterHanging::ends:
                                 return "ItEnds";
                             }
                             return "";
                         });

// What the running copy is doing when the later start quits.
enum class OwnerAtTheQuit { starting, hung, toldOfAsHung, justEnded };

class QuitWhileWaitingTest : public LaterStartTest, public ::testing::WithParamInterface<OwnerAtTheQuit> {};

// A quit (the window closed, a signal) ends the wait at once, whatever it waits on: in a pause between two asks, on
// an ask a hung copy never answers, under the message of a hung copy. Nothing of it stays scheduled, and a start
// that quits takes no folder over, even one the running copy has just left.
TEST_P(QuitWhileWaitingTest, EndsTheWaitAtOnce)
{
    auto owner = std::make_unique<InstanceLock>(dir.path());
    ASSERT_EQ(owner->tryClaim(), InstanceLock::Claim::Owned);
    // A hanging copy: the system accepts the connection, nobody answers.
    QLocalServer hung;
    if (GetParam() == OwnerAtTheQuit::hung || GetParam() == OwnerAtTheQuit::toldOfAsHung) {
        QLocalServer::removeServer(InstanceLock::channelName(dir.path()));
        ASSERT_TRUE(hung.listen(InstanceLock::channelName(dir.path())));
    }
    startWaiting();
    pass(GetParam() == OwnerAtTheQuit::toldOfAsHung ? kPatienceSteps + 10 : 3);
    ASSERT_FALSE(decided);
    if (GetParam() == OwnerAtTheQuit::toldOfAsHung) {
        ASSERT_NE(engine.rootItem(), nullptr);
        ASSERT_EQ(engine.rootItem()->property("title").toString(),
                  QStringLiteral("Приложение уже открыто, но не отвечает"));
    }
    if (GetParam() == OwnerAtTheQuit::justEnded)
        owner.reset();

    quitting.request();
    EXPECT_EQ(decided, InstanceLock::Handover::stopped) << "without a turn of the event loop or any time passing";
    EXPECT_EQ(virtualTimers.pendingTimers(), 0U) << "a timer of the wait is left";
    InstanceLock third(dir.path());
    EXPECT_EQ(third.tryClaim(),
              GetParam() == OwnerAtTheQuit::justEnded ? InstanceLock::Claim::Owned
                                                      : InstanceLock::Claim::HeldByAnotherCopy);
}

INSTANTIATE_TEST_SUITE_P(Owner, QuitWhileWaitingTest,
                         ::testing::Values(OwnerAtTheQuit::starting, OwnerAtTheQuit::hung, OwnerAtTheQuit::toldOfAsHung,
                                           OwnerAtTheQuit::justEnded),
                         [](const ::testing::TestParamInfo<OwnerAtTheQuit> &info) {
                             switch (info.param) {
                             case OwnerAtTheQuit::starting:
                                 return "Starting";
                             case OwnerAtTheQuit::hung:
                                 return "Hung";
                             case OwnerAtTheQuit::toldOfAsHung:
                                 return "ToldOfAsHung";
                             case OwnerAtTheQuit::justEnded:
                                 return "JustEnded";
                             }
                             return "";
                         });

TEST_F(InstanceLockTest, TheChannelNameDependsOnTheFolderOnly)
{
    EXPECT_EQ(InstanceLock::channelName(dir.path()), InstanceLock::channelName(dir.path() + "/"));
    EXPECT_EQ(InstanceLock::channelName(dir.path()), InstanceLock::channelName(dir.path() + "/sub/.."));
    QTemporaryDir other;
    EXPECT_NE(InstanceLock::channelName(dir.path()), InstanceLock::channelName(other.path()));
}

} // namespace

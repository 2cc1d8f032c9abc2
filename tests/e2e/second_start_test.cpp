#include "e2e_fixture.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The program started twice on the same data folder, the second time while the first is still
// starting: the second gives way to the first without a word, however busy the first is.
TEST(SecondStartTest, ASecondStartWhileTheFirstIsStartingGivesWayToIt)
{
    QTemporaryDir home;
    Driver first;
    startProgram(first, home);
    first.waitForLine("open native database"); // it holds the folder and is busy starting
    Driver second;
    startProgram(second, home);
    second.waitForEnd();
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit) << second.errors.toStdString();
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_FALSE(second.errors.contains("Another copy")) << second.errors.toStdString();
    EXPECT_FALSE(second.output.contains("open native database")) << "it touched the folder";
    EXPECT_EQ(first.process.state(), QProcess::Running);

    first.signal(SIGTERM);
    first.waitForEnd();
    EXPECT_EQ(first.process.exitCode(), 0) << first.errors.toStdString();
}

// A first copy that holds the folder and answers nothing (stopped as a hung process is): the second says so, in
// the window, once its patience is spent, and waits on. When the first answers again its window comes forward and
// the second goes; when the first is ended the second starts in its place.
TEST(SecondStartTest, ASecondStartTellsOfAFirstCopyThatHangsAndGoesWhenItCan)
{
    const struct {
        const char *name;
        int signal; // what happens to the hung copy
    } cases[] = {
        {"the first copy answers again", SIGCONT},
        {"the first copy is ended", SIGKILL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        Driver first;
        startProgram(first, home);
        first.waitForLine("open native database");
        first.signal(SIGSTOP);
        Driver second;
        startProgram(second, home);
        waitUntil(
            [&] { return second.errors.contains("does not answer") || second.process.state() == QProcess::NotRunning; },
            QStringLiteral("the second start's word on the hung copy"), kPatience + 60s);
        EXPECT_TRUE(second.errors.contains("does not answer")) << second.errors.toStdString();
        EXPECT_EQ(second.process.state(), QProcess::Running) << "the window stays with the message";
        EXPECT_FALSE(second.output.contains("open native database")) << "it touched the folder";

        first.signal(c.signal);
        if (c.signal == SIGCONT) {
            second.waitForEnd(30s);
            EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit) << second.errors.toStdString();
            EXPECT_EQ(second.process.exitCode(), 0);
            EXPECT_EQ(first.process.state(), QProcess::Running);
            first.signal(SIGTERM);
            first.waitForEnd();
            EXPECT_EQ(first.process.exitCode(), 0) << first.errors.toStdString();
        } else {
            first.waitForEnd();
            second.waitForLine("open native database"); // it starts over the folder now
            EXPECT_EQ(second.process.state(), QProcess::Running);
            second.signal(SIGTERM);
            second.waitForEnd();
            EXPECT_EQ(second.process.exitCode(), 0) << second.errors.toStdString();
        }
    }
}

} // namespace
} // namespace e2e

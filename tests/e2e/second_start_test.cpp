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

// A first copy that holds the folder and answers nothing (stopped as a hung process is): the second
// says so, in the window, once its patience is spent.
TEST(SecondStartTest, ASecondStartTellsOfAFirstCopyThatHangs)
{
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
    second.signal(SIGTERM);
    second.waitForEnd();
    first.signal(SIGCONT);
    first.signal(SIGTERM);
    first.waitForEnd();
}

} // namespace
} // namespace e2e

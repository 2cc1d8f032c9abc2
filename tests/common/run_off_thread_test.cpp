#include "common/async/run_off_thread.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>

namespace tavrimo {
namespace {

// Counts, in `gone`, the times it is destroyed: as a local, whether its coroutine's frame went.
struct Counted {
    int &gone;
    ~Counted() { ++gone; }
};

// Sets `resumed` once the work's value is back.
QCoro::Task<> markResumed(QObject &context, QSemaphore &workMayEnd, bool &resumed, int &framesGone)
{
    const Counted local{framesGone};
    auto running = runOffThread(context, [&workMayEnd] {
        workMayEnd.acquire();
        return 1;
    });
    co_await std::move(running);
    resumed = true;
}

// Awaits a coroutine that waits for work whose value is counted when it goes.
QCoro::Task<> awaitAnswer(QObject &context, QSemaphore &workMayEnd, int &answersGone)
{
    auto running = runOffThread(context, [&workMayEnd, &answersGone] {
        workMayEnd.acquire();
        return std::make_shared<Counted>(answersGone);
    });
    co_await std::move(running);
}

QCoro::Task<> awaitAwaiting(QObject &context, QSemaphore &workMayEnd, int &answersGone, int &framesGone, bool &resumed)
{
    const Counted local{framesGone};
    auto awaiting = awaitAnswer(context, workMayEnd, answersGone);
    co_await std::move(awaiting);
    resumed = true;
}

void endWork(QSemaphore &workMayEnd)
{
    workMayEnd.release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The owner of the work (a storage that reads a file off the thread, say) is gone when the work ends, as when a
// session ends during a read: the awaiting coroutine would touch the owner, so it must not resume. Nothing
// awaits that coroutine, so its frame goes with its task.
TEST(RunOffThreadTest, NothingResumesOnceTheContextIsGoneAndTheFrameGoesWithItsTask)
{
    auto context = std::make_unique<QObject>();
    QSemaphore workMayEnd;
    bool resumed = false;
    int framesGone = 0;
    auto awaiting = std::make_optional(markResumed(*context, workMayEnd, resumed, framesGone));

    context.reset();
    endWork(workMayEnd);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(framesGone, 0) << "the task still lives";

    awaiting.reset();
    EXPECT_EQ(framesGone, 1);
}

// A coroutine started and let go (a detached one) goes as soon as its context does.
TEST(RunOffThreadTest, ADetachedCoroutineGoesWithItsContext)
{
    auto context = std::make_unique<QObject>();
    QSemaphore workMayEnd;
    bool resumed = false;
    int framesGone = 0;
    markResumed(*context, workMayEnd, resumed, framesGone);
    EXPECT_EQ(framesGone, 0);

    context.reset();
    EXPECT_EQ(framesGone, 1);
    endWork(workMayEnd);
    EXPECT_FALSE(resumed);
}

// A coroutine that another awaits stays (neither can go or resume), but the value its work comes back with is
// nobody's: it goes when the work ends.
TEST(RunOffThreadTest, AnAwaitedCoroutineStaysButTheValueOfItsWorkGoes)
{
    auto context = std::make_unique<QObject>();
    QSemaphore workMayEnd;
    int answersGone = 0;
    int framesGone = 0;
    bool resumed = false;
    awaitAwaiting(*context, workMayEnd, answersGone, framesGone, resumed);

    context.reset();
    endWork(workMayEnd);
    EXPECT_EQ(answersGone, 1);
    EXPECT_EQ(framesGone, 0);
    EXPECT_FALSE(resumed);
}

} // namespace
} // namespace tavrimo

#include "common/async/run_off_thread.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>

namespace tavrimo {
namespace {

// Sets `resumed` once the work's value is back.
QCoro::Task<> markResumed(QObject &context, QSemaphore &workMayEnd, bool &resumed)
{
    auto running = runOffThread(context, [&workMayEnd] {
        workMayEnd.acquire();
        return 1;
    });
    co_await std::move(running);
    resumed = true;
}

// The owner of the work (a storage that reads a file off the thread, say) is gone when the work ends, as when a
// session ends during a read: the awaiting coroutine would touch the owner, so it must not resume.
TEST(RunOffThreadTest, NothingResumesOnceTheContextIsGone)
{
    auto context = std::make_unique<QObject>();
    QSemaphore workMayEnd;
    bool resumed = false;
    QCoro::Task<> awaiting = markResumed(*context, workMayEnd, resumed);

    context.reset();
    workMayEnd.release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    EXPECT_FALSE(resumed);
}

} // namespace
} // namespace tavrimo

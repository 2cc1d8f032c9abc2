/*
 * Checks that StreamSyncTrigger passes a notification on to its listeners from the event loop, and
 * that use() sends one only when the given write succeeds. Since delivery is deferred, each count
 * is read after processEvents().
 */
#include "infrastructure/stream_sync_trigger.h"
#include "support/await.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using testing_support::await;

namespace tavrimo {
namespace {

class StreamSyncTriggerTest : public ::testing::Test {
protected:
    StreamSyncTrigger trigger;
    int events = 0;
    // Declared last, as its initializer needs the trigger and the counter; keeping it as a member
    // holds the subscription for the whole test.
    Subscription listening = trigger.events().subscribe([this](std::monostate) { ++events; });
};

TEST_F(StreamSyncTriggerTest, DeliversOnALaterEventLoopTurnOnly)
{
    trigger.notify();
    EXPECT_EQ(events, 0) << "not during notify";
    QCoreApplication::processEvents();
    EXPECT_EQ(events, 1);
}

TEST_F(StreamSyncTriggerTest, ReplaysNothingToLateListeners)
{
    trigger.notify();
    int late = 0;
    // Subscribed after notify() but before delivery, and still not told.
    const Subscription lateListener = trigger.events().subscribe([&](std::monostate) { ++late; });
    QCoreApplication::processEvents();
    EXPECT_EQ(late, 0);

    listening.cancel();
    trigger.notify();
    QCoreApplication::processEvents();
    // Only the new listener counts the second event; the cancelled one stays at its first.
    EXPECT_EQ(late, 1);
    EXPECT_EQ(events, 1);
}

QCoro::Task<int> write(bool succeed)
{
    if (!succeed)
        throw std::runtime_error("disk full");
    co_return 5;
}

QCoro::Task<> writeNothing()
{
    co_return;
}

TEST_F(StreamSyncTriggerTest, UseNotifiesOnlyAfterTheWriteSucceeded)
{
    auto succeeding = write(true);
    EXPECT_EQ(await(trigger.use(std::move(succeeding))), 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, 1);

    auto failing = write(false);
    // The write's own exception passes through use() to the caller.
    EXPECT_THROW(await(trigger.use(std::move(failing))), std::runtime_error);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, 1);

    auto voidWrite = writeNothing();
    await(trigger.use(std::move(voidWrite)));
    QCoreApplication::processEvents();
    EXPECT_EQ(events, 2);
}

} // namespace
} // namespace tavrimo

/*
 * Checks how a subject hands values to its listeners: during the call and in order when add runs
 * on the UI thread, through the event loop when the value comes from another thread or from post.
 * Most tests record deliveries in a Recorder on the test's stack and keep the returned
 * Subscription for as long as values are wanted. Queued deliveries show up only after
 * processEvents, so a QCoreApplication must exist before these tests run.
 */
#include "common/reactive/event_subject.h"
#include "common/reactive/value_subject.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace tavrimo {
namespace {

template <typename T>
struct Recorder {
    std::vector<T> values;
    auto listener()
    {
        // Captures this, so the recorder must stay where it is and outlive its subscription.
        // Declaring it before the Subscription is enough, since locals are destroyed in reverse
        // order.
        return [this](const T &value) { values.push_back(value); };
    }
};

TEST(ValueSubjectTest, NewListenerGetsLatestValueFirstThenLaterOnes)
{
    ValueSubject<int> subject;
    Recorder<int> early;
    const Subscription earlySubscription = subject.stream().subscribe(early.listener());
    EXPECT_TRUE(early.values.empty()) << "nothing to replay yet";

    subject.add(1);
    subject.add(2);
    Recorder<int> late;
    const Subscription lateSubscription = subject.stream().subscribe(late.listener());
    subject.add(3);

    EXPECT_EQ(early.values, (std::vector{1, 2, 3}));
    EXPECT_EQ(late.values, (std::vector{2, 3}));
    EXPECT_EQ(subject.value(), 3);
}

TEST(ValueSubjectTest, SeedIsReplayedAndEqualValuesAreStillDelivered)
{
    ValueSubject<int> subject(7);
    Recorder<int> recorder;
    const Subscription subscription = subject.stream().subscribe(recorder.listener());
    // Equal to the value already held, yet delivered: the first 7 recorded is the seed replayed on
    // subscribing, the second is this one.
    subject.add(7);
    EXPECT_EQ(recorder.values, (std::vector{7, 7}));
}

TEST(ValueSubjectTest, ValueAddedInsideADeliveryReachesEveryoneInOrder)
{
    ValueSubject<int> subject;
    Recorder<int> second;
    const Subscription first = subject.stream().subscribe([&](int value) {
        // The guard ends the recursion, as the nested add(2) comes back to this listener too. If 2
        // were passed on inside the nested call, second, subscribed later, could see it before 1;
        // the expected {1, 2} rules that out.
        if (value == 1)
            subject.add(2);
    });
    const Subscription secondSubscription = subject.stream().subscribe(second.listener());
    subject.add(1);
    EXPECT_EQ(second.values, (std::vector{1, 2}));
}

TEST(ValueSubjectTest, ValueFromAnotherThreadIsDeliveredOnTheUiThread)
{
    ValueSubject<int> subject;
    QThread *deliveredOn = nullptr;
    const Subscription subscription = subject.stream().subscribe([&](int) { deliveredOn = QThread::currentThread(); });

    QThread *worker = QThread::create([&] { subject.add(5); });
    worker->start();
    // Blocks without running this thread's event loop, so add has returned by the next check while
    // a delivery queued for this thread is still pending. The thread must also have finished
    // before it is deleted.
    worker->wait();
    delete worker;
    EXPECT_EQ(deliveredOn, nullptr) << "not during the worker's call";
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(subject.value(), 5);
}

TEST(SubscriptionTest, CancelledOrDestroyedSubscriptionGetsNothingMore)
{
    ValueSubject<int> subject;
    Recorder<int> cancelled;
    Recorder<int> destroyed;
    Subscription subscription = subject.stream().subscribe(cancelled.listener());
    {
        // Ends with the block and without a call to cancel, so it shows that destruction alone
        // unsubscribes.
        const Subscription scoped = subject.stream().subscribe(destroyed.listener());
        subject.add(1);
    }
    subscription.cancel();
    subject.add(2);
    EXPECT_EQ(cancelled.values, (std::vector{1}));
    EXPECT_EQ(destroyed.values, (std::vector{1}));
    EXPECT_FALSE(subscription.isActive());
}

TEST(SubscriptionTest, ListenerCancellingAnotherDuringDeliveryStopsIt)
{
    EventSubject<int> subject;
    Recorder<int> victim;
    // Declared first because killer's lambda refers to it, but assigned only after killer has
    // subscribed, so that killer is served first and cancels it before its turn in the same
    // delivery.
    Subscription victimSubscription;
    const Subscription killer = subject.stream().subscribe([&](int) { victimSubscription.cancel(); });
    victimSubscription = subject.stream().subscribe(victim.listener());
    subject.add(1);
    EXPECT_TRUE(victim.values.empty());
}

TEST(SubscriptionTest, ListenEndsWithItsOwner)
{
    ValueSubject<int> subject(1);
    Recorder<int> recorder;
    auto *owner = new QObject;
    // No handle is kept: the owner's lifetime bounds the listening. The seed 1 is replayed here, 2
    // arrives live, and 3 comes after the owner is deleted.
    subject.stream().listen(owner, recorder.listener());
    subject.add(2);
    delete owner;
    subject.add(3);
    EXPECT_EQ(recorder.values, (std::vector{1, 2}));
}

TEST(EventSubjectTest, ReplaysNothingToLateListeners)
{
    EventSubject<int> subject;
    subject.add(1);
    Recorder<int> recorder;
    const Subscription subscription = subject.stream().subscribe(recorder.listener());
    subject.add(2);
    EXPECT_EQ(recorder.values, (std::vector{2}));
}

TEST(EventSubjectTest, PostDeliversLaterAndOnlyToListenersPresentAtTheCall)
{
    EventSubject<int> subject;
    Recorder<int> present;
    Recorder<int> late;
    Recorder<int> leaving;
    const Subscription presentSubscription = subject.stream().subscribe(present.listener());
    Subscription leavingSubscription = subject.stream().subscribe(leaving.listener());

    subject.post(1);
    EXPECT_TRUE(present.values.empty()) << "not during the call";
    const Subscription lateSubscription = subject.stream().subscribe(late.listener());
    // Present at the post but cancelled before its delivery: a listener must still be active when
    // the event loop gets to it.
    leavingSubscription.cancel();
    QCoreApplication::processEvents();

    EXPECT_EQ(present.values, (std::vector{1}));
    EXPECT_TRUE(late.values.empty());
    EXPECT_TRUE(leaving.values.empty());
}

TEST(EventSubjectTest, PostPendingWhenItsSubjectIsDestroyedIsDropped)
{
    Recorder<int> recorder;
    // Outlives the subject, so an empty record comes from the subject's end and not from an ended
    // subscription.
    Subscription subscription;
    {
        EventSubject<int> subject;
        subscription = subject.stream().subscribe(recorder.listener());
        subject.post(1);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.values.empty());
}

} // namespace
} // namespace tavrimo

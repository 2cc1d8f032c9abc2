/*
 * Tests the stream operators, `firstValue` and the virtual timer the timing tests rely on.
 * Subjects feed values in by hand and listeners record what comes out, so most checks compare
 * exact values or counts. Virtual time moves when a test calls `advance`, which makes the debounce
 * and sleep checks exact to the millisecond.
 */
#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <QString>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testing_support::await;

namespace tavrimo {
namespace {

// Subscribes before running `act`, so the result holds replayed values first and then those added
// meanwhile. The listener writes to `values` by reference, so the subscription must not outlive
// this call.
template <typename T>
std::vector<T> collect(const Stream<T> &stream, const std::function<void()> &act)
{
    std::vector<T> values;
    const Subscription subscription = stream.subscribe([&](const T &value) { values.push_back(value); });
    act();
    return values;
}

TEST(StreamOperatorsTest, MapTransformsEveryValueAndKeepsReplay)
{
    // The held 2 is replayed on subscribing and gives "20"; the later 3 gives "30".
    ValueSubject<int> subject(2);
    const auto values =
        collect(subject.stream().map([](int value) { return QString::number(value * 10); }), [&] { subject.add(3); });
    EXPECT_EQ(values, (std::vector<QString>{"20", "30"}));
}

TEST(StreamOperatorsTest, DistinctSkipsOnlyRepeatsOfThePreviousValue)
{
    EventSubject<int> subject;
    const auto values = collect(subject.stream().distinct(), [&] {
        // The 1 after the pair of 2s passes, because it is compared with the previous value and
        // not with everything seen.
        for (int value : {1, 1, 2, 2, 1, 3, 3})
            subject.add(value);
    });
    EXPECT_EQ(values, (std::vector{1, 2, 1, 3}));
}

TEST(StreamOperatorsTest, DistinctKeepsItsMemoryPerListener)
{
    ValueSubject<int> subject(1);
    const Stream<int> distinct = subject.stream().distinct();
    const auto first = collect(distinct, [] {});
    // A memory shared between listeners would take this replayed 1 for a repeat and deliver
    // nothing.
    const auto second = collect(distinct, [] {});
    EXPECT_EQ(first, (std::vector{1}));
    EXPECT_EQ(second, (std::vector{1}));
}

TEST(StreamOperatorsTest, CombineLatestWaitsForEveryStreamThenFollowsEachChange)
{
    ValueSubject<int> numbers;
    EventSubject<QString> names;
    ValueSubject<bool> flags(true);
    const auto combined = combineLatest(
        [](int number, const QString &name, bool flag) { return name + QString::number(number) + (flag ? "+" : "-"); },
        numbers.stream(), names.stream(), flags.stream());

    const auto values = collect(combined, [&] {
        // Gives no output yet, as `names` has no value. Adding "a" completes the set with 1 and
        // the initial true, giving "a1+".
        numbers.add(1);
        names.add("a");
        numbers.add(2);
        flags.add(false);
        names.add("b");
    });
    EXPECT_EQ(values, (std::vector<QString>{"a1+", "a2+", "a2-", "b2-"}));
}

TEST(StreamOperatorsTest, CombineLatestStopsListeningToAllSourcesWhenCancelled)
{
    EventSubject<int> left;
    EventSubject<int> right;
    int deliveries = 0;
    Subscription subscription =
        combineLatest([](int a, int b) { return a + b; }, left.stream(), right.stream()).subscribe([&](int) {
            ++deliveries;
        });
    left.add(1);
    // The first pair is complete here, which accounts for the one delivery; the 2s come after the
    // cancel.
    right.add(1);
    subscription.cancel();
    left.add(2);
    right.add(2);
    EXPECT_EQ(deliveries, 1);
}

TEST(StreamOperatorsTest, SwitchMapFollowsOnlyTheLatestInnerStream)
{
    ValueSubject<QString> selected;
    ValueSubject<int> first(10);
    ValueSubject<int> second(20);
    const auto switched = selected.stream().switchMap(
        [&](const QString &name) { return name == "first" ? first.stream() : second.stream(); });

    const auto values = collect(switched, [&] {
        selected.add("first");
        first.add(11);
        // Switching replays the 20 held by `second` and stops following `first`.
        selected.add("second");
        first.add(12); // dropped: no longer followed
        second.add(21);
    });
    EXPECT_EQ(values, (std::vector{10, 11, 20, 21}));
}

TEST(StreamOperatorsTest, DebounceDeliversTheLastValueAfterAQuietTime)
{
    VirtualTimerSource timers;
    EventSubject<int> subject;
    std::vector<std::pair<qint64, int>> seen;
    const Subscription subscription = subject.stream().debounce(300ms, timers).subscribe([&](int value) {
        seen.emplace_back(timers.elapsed().count(), value);
    });

    subject.add(1);
    timers.advance(200ms);
    subject.add(2); // restarts the quiet time
    // 1 was added at 0 ms and 2 at 200 ms, so 2 is due at 500 ms; this stops at 499 ms. The 3
    // added at 500 ms then arrives at 800 ms.
    timers.advance(299ms);
    EXPECT_TRUE(seen.empty());
    timers.advance(1ms);
    subject.add(3);
    timers.advance(1000ms);

    EXPECT_EQ(seen, (std::vector<std::pair<qint64, int>>{{500, 2}, {800, 3}}));
}

TEST(StreamOperatorsTest, CancelledDebounceDropsItsPendingValue)
{
    VirtualTimerSource timers;
    EventSubject<int> subject;
    int deliveries = 0;
    Subscription subscription = subject.stream().debounce(100ms, timers).subscribe([&](int) { ++deliveries; });
    subject.add(1);
    subscription.cancel();
    timers.advance(1s);
    EXPECT_EQ(deliveries, 0);
    // Cancelling has to remove the timer itself, not just ignore its result.
    EXPECT_EQ(timers.pendingTimers(), 0u);
}

TEST(FirstValueTest, ReplayingStreamYieldsItsLatestValueAtOnce)
{
    ValueSubject<int> subject(4);
    subject.add(5);
    EXPECT_EQ(await(firstValue(subject.stream())), 5);
}

TEST(FirstValueTest, WaitsForTheNextValueAndThenStopsListening)
{
    EventSubject<int> subject;
    int others = 0;
    const Subscription other = subject.stream().subscribe([&](int) { ++others; });
    auto task = firstValue(subject.stream().map([](int value) { return value * 2; }));
    subject.post(21);
    EXPECT_EQ(await(std::move(task)), 42);
    subject.add(1); // must not touch the finished waiter
    // The other listener sees both 21 and 1, so the end of the waiter did not disturb it.
    EXPECT_EQ(others, 2);
}

TEST(VirtualTimerSourceTest, TimersRunInDueOrderIncludingOnesScheduledOnTheWay)
{
    VirtualTimerSource timers(QDateTime::fromMSecsSinceEpoch(1'000'000));
    std::vector<std::pair<qint64, QString>> fired;
    const auto record = [&](const QString &name) { fired.emplace_back(timers.elapsed().count(), name); };
    std::vector<Subscription> keep;
    keep.push_back(timers.schedule(300ms, [&] { record("c"); }));
    keep.push_back(timers.schedule(100ms, [&] {
        record("a");
        // Scheduled at 100 ms for 200 ms, so it falls due inside the same `advance(250ms)` and
        // must run there, reading 200 as the time.
        keep.push_back(timers.schedule(100ms, [&] { record("b"); }));
    }));
    Subscription cancelled = timers.schedule(150ms, [&] { record("never"); });
    cancelled.cancel();

    timers.advance(250ms);
    EXPECT_EQ(timers.now().toMSecsSinceEpoch(), 1'000'250);
    timers.advance(50ms);

    EXPECT_EQ(fired, (std::vector<std::pair<qint64, QString>>{{100, "a"}, {200, "b"}, {300, "c"}}));
}

TEST(VirtualTimerSourceTest, SleepCompletesWhenVirtualTimeReachesIt)
{
    VirtualTimerSource timers;
    bool done = false;
    // The source and flag are parameters so that the references live in the coroutine frame;
    // captures would live in the lambda object.
    auto sleeper = [](TimerSource &source, bool &flag) -> QCoro::Task<> {
        auto sleeping = source.sleep(1s);
        co_await std::move(sleeping);
        flag = true;
    };
    auto task = sleeper(timers, done);
    timers.advance(999ms);
    EXPECT_FALSE(done);
    timers.advance(1ms);
    EXPECT_TRUE(done);
    await(std::move(task));
}

} // namespace
} // namespace tavrimo

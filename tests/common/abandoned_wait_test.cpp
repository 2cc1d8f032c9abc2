/*
 * Checks how a coroutine waiting on a reactive source or timer ends when that source is destroyed.
 * Each case builds a wait plus a function that drops its sources; the test starts the wait
 * detached, watches its frame through a weak pointer, and then drops the sources. A second test
 * shows that losing one of several sources does not end the wait.
 */
#include "common/async/run_detached.h"
#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "common/time/system_timer_source.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

namespace tavrimo {
namespace {

// Keeps `held` in its frame for as long as the frame lives.
QCoro::Task<> waitHolding(std::shared_ptr<const int> held, QCoro::Task<> wait)
{
    co_await std::move(wait);
}

template <typename T>
QCoro::Task<> firstOf(Stream<T> stream)
{
    // Moved on, so that this frame keeps no source alive.
    auto reading = firstValue(std::move(stream));
    co_await std::move(reading);
}

// A wait over sources that never deliver, and the end of those sources.
struct Waiting {
    QCoro::Task<> wait;
    std::function<void()> dropSources;
};

template <typename Source>
std::function<void()> dropping(std::shared_ptr<Source> source)
{
    // The closure owns a reference, and `mutable` lets it reset that copy. It keeps the source
    // alive while the test checks that the wait is still pending.
    return [source]() mutable { source.reset(); };
}

struct Case {
    const char *name;
    std::function<Waiting()> make;
};

const Case kCases[] = {
    {"event subject",
     [] {
         auto subject = std::make_shared<EventSubject<int>>();
         return Waiting{firstOf(subject->stream()), dropping(subject)};
     }},
    {"value subject without a value",
     [] {
         auto subject = std::make_shared<ValueSubject<int>>();
         return Waiting{firstOf(subject->stream()), dropping(subject)};
     }},
    {"mapped and switched stream",
     [] {
         auto outer = std::make_shared<ValueSubject<int>>(1);
         auto inner = std::make_shared<EventSubject<QString>>();
         // The mapping function holds its own reference to `inner`, so that subject goes away once
         // both this function and the closure below have let go.
         const Stream<QString> switched = outer->stream().switchMap([inner](int) { return inner->stream(); });
         return Waiting{firstOf(switched.map([](const QString &text) { return text.size(); })),
                        [outer, inner]() mutable {
                            outer.reset();
                            inner.reset();
                        }};
     }},
    {"sleep on virtual time",
     [] {
         auto timers = std::make_shared<VirtualTimerSource>();
         return Waiting{timers->sleep(1h), dropping(timers)};
     }},
    {"sleep on real time",
     [] {
         auto timers = std::make_shared<SystemTimerSource>();
         return Waiting{timers->sleep(1h), dropping(timers)};
     }},
};

TEST(AbandonedWaitTest, AWaitEndsAndFreesItsFrameWhenItsSourcesGoAway)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Waiting waiting = c.make();
        // After the move below, the coroutine frame holds the sole strong reference, so `frame`
        // expires exactly when the frame is destroyed.
        auto held = std::make_shared<const int>(0);
        const std::weak_ptr<const int> frame = held;
        runDetached(waitHolding(std::move(held), std::move(waiting.wait)), QStringLiteral("waiting"));
        QCoreApplication::processEvents();
        // A wait that had already ended would make the later check pass without testing anything.
        ASSERT_FALSE(frame.expired()) << "the wait ended by itself";

        waiting.dropSources();
        EXPECT_TRUE(frame.expired());
    }
}

TEST(AbandonedWaitTest, AWaitGoesOnWhileAnyOfItsSourcesCanStillDeliver)
{
    auto first = std::make_unique<ValueSubject<int>>();
    auto second = std::make_unique<ValueSubject<int>>(2);
    auto reading = firstValue(combineLatest([](int a, int b) { return a + b; }, first->stream(), second->stream()));

    // `second` has already replayed its 2, so the combination still needs just a value from
    // `first`; adding 1 completes the read.
    second.reset();
    EXPECT_FALSE(reading.isReady());
    first->add(1);
    EXPECT_TRUE(reading.isReady());
}

} // namespace
} // namespace tavrimo

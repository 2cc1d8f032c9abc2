/*
 * Tests two caches that put a mapped value in front of an asynchronous fetch, one for a single
 * value and one per key. `FakeSource` counts the fetches and holds each one open until the test
 * answers it, so a test can overlap callers, failures and invalidation in a chosen order. Results
 * are read through `await`, and the call count shows whether the cache fetched or reused.
 */
#include "common/async_keyed_cache.h"
#include "common/async_value_cache.h"
#include "common/reactive/event_subject.h"
#include "support/await.h"

#include <gtest/gtest.h>

using testing_support::await;

namespace tavrimo {
namespace {

// A fetch function whose calls finish when the test answers them: all waiting calls at once, or
// one call by its number. An answer of -1 fails the fetch; 0 maps to "nothing".
struct FakeSource {
    int calls = 0;
    EventSubject<int> answers;
    // Entry n-1 belongs to fetch n. The subjects are held by pointer, so growing the vector does
    // not move them while earlier fetches still listen.
    std::vector<std::unique_ptr<EventSubject<int>>> perCall;

    // Runs up to its wait as soon as it is called, since QCoro tasks start eagerly; that is why a
    // test can answer right after `get`. `source` has to outlive the fetch.
    static QCoro::Task<int> fetch(FakeSource *source)
    {
        ++source->calls;
        auto &own = *source->perCall.emplace_back(std::make_unique<EventSubject<int>>());
        auto waiting = firstValue(mergeOf(source->answers.stream(), own.stream()));
        const int answer = co_await std::move(waiting);
        if (answer < 0)
            throw std::runtime_error("fetch failed");
        co_return answer;
    }

    // Numbers start at 1, and `at` throws if that fetch has not started.
    void answerCall(int number, int answer) { perCall.at(number - 1)->add(answer); }

private:
    static Stream<int> mergeOf(Stream<int> a, Stream<int> b)
    {
        // Both subscriptions sit behind shared pointers so that the cancel function can be copied,
        // and cancelling the merged stream ends both.
        return Stream<int>([a, b](Stream<int>::Listener out) {
            auto first = std::make_shared<Subscription>(a.subscribe(out));
            auto second = std::make_shared<Subscription>(b.subscribe(out));
            return Subscription([first, second] {
                first->cancel();
                second->cancel();
            });
        });
    }
};

std::optional<QString> mapAnswer(int raw)
{
    return raw == 0 ? std::nullopt : std::optional<QString>(QString::number(raw));
}

class AsyncValueCacheTest : public ::testing::Test {
protected:
    FakeSource source;
    AsyncValueCache<int, std::optional<QString>> cache{[this] { return FakeSource::fetch(&source); }, mapAnswer};
};

TEST_F(AsyncValueCacheTest, ConcurrentCallersShareOneFetch)
{
    auto first = cache.get();
    auto second = cache.get();
    source.answers.add(5);
    EXPECT_EQ(await(std::move(first)), "5");
    EXPECT_EQ(await(std::move(second)), "5");
    EXPECT_EQ(source.calls, 1);
}

TEST_F(AsyncValueCacheTest, KeepsAFetchedValueUntilInvalidated)
{
    auto first = cache.get();
    source.answers.add(5);
    await(std::move(first));
    // Each read from the cache must leave the kept value in place for the next one.
    for (int read = 2; read <= 4; ++read)
        EXPECT_EQ(await(cache.get()), "5") << "read " << read;
    EXPECT_EQ(source.calls, 1);

    cache.invalidate();
    auto refetch = cache.get();
    source.answers.add(6);
    EXPECT_EQ(await(std::move(refetch)), "6");
    EXPECT_EQ(source.calls, 2);
}

TEST_F(AsyncValueCacheTest, FailedFetchReachesEveryCallerAndIsNotKept)
{
    auto first = cache.get();
    auto second = cache.get();
    source.answers.add(-1);
    EXPECT_THROW(await(std::move(first)), std::runtime_error);
    EXPECT_THROW(await(std::move(second)), std::runtime_error);

    // The failure must leave neither a value nor a pending fetch behind, so this call starts fetch
    // 2.
    auto retry = cache.get();
    source.answers.add(7);
    EXPECT_EQ(await(std::move(retry)), "7");
    EXPECT_EQ(source.calls, 2);
}

TEST_F(AsyncValueCacheTest, EmptyValueCountsAsNotCached)
{
    auto first = cache.get();
    // 0 maps to no value, which the cache must not keep: the next `get` fetches again and yields
    // "3".
    source.answers.add(0);
    EXPECT_EQ(await(std::move(first)), std::nullopt);
    auto second = cache.get();
    source.answers.add(3);
    EXPECT_EQ(await(std::move(second)), "3");
    EXPECT_EQ(source.calls, 2);
}

TEST_F(AsyncValueCacheTest, FetchOverlappingAnInvalidateNeverStoresItsStaleValue)
{
    auto stale = cache.get();
    cache.invalidate();
    auto fresh = cache.get();
    EXPECT_EQ(source.calls, 2) << "after invalidate a new fetch starts";

    // Fetch 1 ends while fetch 2 runs. Its "1" must neither be stored nor clear the record of
    // fetch 2, or `joining` would get the old value or start a third fetch.
    source.answerCall(1, 1);
    EXPECT_EQ(await(std::move(stale)), "1") << "the stale fetch still answers its own callers";
    auto joining = cache.get();
    EXPECT_EQ(source.calls, 2) << "the newer fetch is still the one in flight";

    source.answerCall(2, 2);
    EXPECT_EQ(await(std::move(fresh)), "2");
    EXPECT_EQ(await(std::move(joining)), "2");
    EXPECT_EQ(await(cache.get()), "2");
}

TEST_F(AsyncValueCacheTest, FetchEndingAfterAnInvalidateLeavesTheCacheEmpty)
{
    auto stale = cache.get();
    cache.invalidate();
    // Here no newer fetch is running when the old one ends, so storing "9" would make the next
    // `get` return it with the count still at 1.
    source.answerCall(1, 9);
    EXPECT_EQ(await(std::move(stale)), "9");
    auto next = cache.get();
    EXPECT_EQ(source.calls, 2);
    source.answerCall(2, 10);
    EXPECT_EQ(await(std::move(next)), "10");
}

class AsyncKeyedCacheTest : public ::testing::Test {
protected:
    QList<QString> requested;
    std::map<QString, std::unique_ptr<FakeSource>> sources;
    AsyncKeyedCache<QString, int, std::optional<QString>> cache{[this](QString key) {
                                                                    requested << key;
                                                                    // A key keeps its source across refetches;
                                                                    // `requested` grows per fetch, not per `get`.
                                                                    auto &slot = sources[key];
                                                                    if (!slot)
                                                                        slot = std::make_unique<FakeSource>();
                                                                    return FakeSource::fetch(slot.get());
                                                                },
                                                                mapAnswer};

    // Works just for a key that is not cached: on a hit no fetch would be listening for `answer`.
    // An empty result reads as "none".
    QString fetched(const QString &key, int answer)
    {
        auto task = cache.get(key);
        sources.at(key)->answers.add(answer);
        return await(std::move(task)).value_or("none");
    }
};

TEST_F(AsyncKeyedCacheTest, EachKeyIsFetchedOnceUntilInvalidatedOrCleared)
{
    EXPECT_EQ(fetched("2025-01", 1), "1");
    EXPECT_EQ(fetched("2025-02", 2), "2");
    EXPECT_EQ(await(cache.get("2025-01")), "1");
    EXPECT_EQ(requested, (QList<QString>{"2025-01", "2025-02"}));

    cache.invalidate("2025-01");
    EXPECT_EQ(await(cache.get("2025-02")), "2") << "other keys are kept";
    EXPECT_EQ(fetched("2025-01", 3), "3");

    // Clearing drops "2025-02" too, which the invalidation of "2025-01" had left in place, so it
    // is requested a second time.
    cache.clear();
    EXPECT_EQ(fetched("2025-02", 4), "4");
    EXPECT_EQ(requested, (QList<QString>{"2025-01", "2025-02", "2025-01", "2025-02"}));
}

} // namespace
} // namespace tavrimo

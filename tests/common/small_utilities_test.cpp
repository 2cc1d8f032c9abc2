/*
 * Checks small helpers: a Lazy that creates its value on first read, list functions that return a
 * new result and leave their input alone, and a hash of two values with fixed expected numbers.
 */
#include "common/hash2.h"
#include "common/lazy.h"
#include "common/list_ops.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace tavrimo {
namespace {

TEST(LazyTest, CreatesOnFirstReadAndKeepsOnlyANonEmptyResult)
{
    int made = 0;
    Lazy<std::shared_ptr<int>> lazy([&] { return std::make_shared<int>(++made); });
    EXPECT_EQ(made, 0);
    const auto first = lazy.value();
    // The same pointer and a count of 1 after two reads show that the second read did not call the
    // factory.
    EXPECT_EQ(lazy.value(), first);
    EXPECT_EQ(made, 1);

    int attempts = 0;
    // The first call gives null, which is not kept, so the second read calls again and gets 7. The
    // third read uses the stored pointer, hence two attempts for three reads.
    Lazy<std::shared_ptr<int>> empty([&] { return ++attempts < 2 ? nullptr : std::make_shared<int>(7); });
    EXPECT_EQ(empty.value(), nullptr);
    EXPECT_EQ(*empty.value(), 7);
    EXPECT_EQ(*empty.value(), 7);
    EXPECT_EQ(attempts, 2);
}

TEST(ListOpsTest, CountAndUnique)
{
    const QList<int> numbers{3, 1, 4, 1, 5, 9, 2, 6};
    EXPECT_EQ(list_ops::count(numbers, [](int n) { return n % 2 == 1; }), 5);
    EXPECT_EQ(list_ops::count(QList<int>{}, [](int) { return true; }), 0);

    const QList<QString> words{"apple", "avocado", "banana", "blueberry", "cherry"};
    // The first element with each key wins: "apple" stands for a, "banana" for b.
    EXPECT_EQ(list_ops::unique(words, [](const QString &w) { return w.front(); }),
              (QList<QString>{"apple", "banana", "cherry"}));
    EXPECT_EQ(words.size(), 5) << "the input is left unchanged";
}

TEST(ListOpsTest, PickRandomElementsShufflesAndCuts)
{
    const QList<int> numbers{1, 2, 3, 4, 5};
    // Covers nothing, a part, the whole list and more than it has: asking for 8 of five elements
    // gives all five.
    for (const qsizetype n : {qsizetype(0), qsizetype(3), qsizetype(5), qsizetype(8)}) {
        QList<int> picked = list_ops::pickRandomElements(numbers, n);
        EXPECT_EQ(picked.size(), std::min<qsizetype>(n, numbers.size())) << n;
        // The order picked is random, so only the contents are checked. Sorting comes first
        // because std::includes needs sorted ranges and adjacent_find sees only neighbouring
        // duplicates.
        std::sort(picked.begin(), picked.end());
        EXPECT_TRUE(std::includes(numbers.begin(), numbers.end(), picked.begin(), picked.end())) << n;
        EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end()) << "no element twice";
    }
    EXPECT_TRUE(numbers.contains(list_ops::pickRandomElement(numbers)));
}

TEST(ListOpsTest, WithUpdatedItemReplacesOneElementOfACopy)
{
    const QList<int> numbers{1, 2, 3};
    EXPECT_EQ(list_ops::withUpdatedItem(numbers, 1, [](int n) { return n * 10; }), (QList<int>{1, 20, 3}));
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3}));
}

TEST(Hash2Test, OneAtATimeOn29Bits)
{
    struct Case {
        quint64 first, second;
        quint32 expected;
    };
    // The order of the pair matters, as 1,2 and 2,1 differ, and the last case has a first code
    // wider than 32 bits. Each expected value is below 2^29.
    for (const Case &c : {Case{0, 0, 0}, Case{1, 2, 93096440}, Case{2, 1, 405401106},
                          Case{123456789, 987654321, 274083716}, Case{(quint64(1) << 40) + 5, 7, 168693359}}) {
        EXPECT_EQ(hash2Codes(c.first, c.second), c.expected) << c.first << "," << c.second;
    }
    EXPECT_EQ(hash2(QString("a"), 1), hash2(QString("a"), 1));
}

} // namespace
} // namespace tavrimo

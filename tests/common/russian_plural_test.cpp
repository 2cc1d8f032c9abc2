/*
 * Checks the Russian word for "days" that dayWord picks for a count, over a table of counts and
 * words.
 */
#include "common/texts/russian_plural.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;

TEST(RussianPluralTest, DayWordFollowsTheLastTwoDigits)
{
    // The teens 11, 12 and 14 override the last digit: 101 gives "день" but 111 gives "дней". The
    // sign plays no part, as -1 and -12 show.
    const struct {
        qint64 count;
        const char *word;
    } cases[] = {
        {0, "дней"},   {1, "день"},  {2, "дня"},     {4, "дня"},   {5, "дней"},   {11, "дней"},  {12, "дней"},
        {14, "дней"},  {19, "дней"}, {21, "день"},   {22, "дня"},  {25, "дней"},  {101, "день"}, {111, "дней"},
        {112, "дней"}, {122, "дня"}, {1001, "день"}, {-1, "день"}, {-12, "дней"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dayWord(c.count), QString::fromUtf8(c.word)) << c.count;
}

} // namespace

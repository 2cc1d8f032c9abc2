/*
 * Walks tables of durations and dates, puts each row through every formatting function under test
 * and compares the results with strings written out by hand, so a new edge case is one more row.
 */
#include "common/time_texts.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tavrimo::time_texts {
namespace {

TEST(TimeTextsTest, Durations)
{
    struct Case {
        std::chrono::milliseconds duration;
        const char *minutes;
        const char *hours;
    };
    // Parts of a second are cut off, not rounded, so 59'900ms gives "00:59". The minutes form has
    // no hours to carry into: 25h is 25 * 60 = 1500 minutes.
    for (const Case &c : {
             Case{0ms, "00:00", "00:00:00"},
             Case{59'900ms, "00:59", "00:00:59"},
             Case{1h, "60:00", "01:00:00"},
             Case{75min + 3s, "75:03", "01:15:03"},
             Case{25h, "1500:00", "25:00:00"},
             Case{100h + 2min + 9s + 999ms, "6002:09", "100:02:09"},
         }) {
        EXPECT_EQ(toStringTime(c.duration), c.minutes) << c.duration.count();
        EXPECT_EQ(toStringTimeWithHours(c.duration), c.hours) << c.duration.count();
    }
}

TEST(TimeTextsTest, Dates)
{
    struct Case {
        QDate date;
        const char *iso;
        const char *russian;
        int days;
    };
    // The Russian form pads neither day nor year, and year 999 keeps three digits in both forms.
    for (const Case &c : {
             Case{QDate(2025, 3, 5), "2025-03-05", "5 марта 2025 г", 31},
             Case{QDate(2024, 2, 10), "2024-02-10", "10 февраля 2024 г", 29},
             Case{QDate(2023, 2, 28), "2023-02-28", "28 февраля 2023 г", 28},
             Case{QDate(2025, 1, 31), "2025-01-31", "31 января 2025 г", 31},
             Case{QDate(2025, 5, 1), "2025-05-01", "1 мая 2025 г", 31},
             Case{QDate(2025, 12, 31), "2025-12-31", "31 декабря 2025 г", 31},
             Case{QDate(999, 11, 2), "999-11-02", "2 ноября 999 г", 30},
         }) {
        EXPECT_EQ(dateToString(c.date), QString::fromUtf8(c.iso));
        EXPECT_EQ(formattedDate(c.date), QString::fromUtf8(c.russian));
        EXPECT_EQ(daysInMonth(c.date), c.days) << c.iso;
    }
}

} // namespace
} // namespace tavrimo::time_texts

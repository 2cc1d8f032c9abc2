/*
 * Checks how exam figures become Russian texts, percents and result bands. The functions under
 * test are called with plain values and share no state, so the cases are tables of inputs chosen
 * at the edges where the output changes form.
 */
#include "exam_statistics/screens/exam_statistics_texts.h"

#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

namespace texts = exam_statistics_texts;
using namespace std::chrono_literals;

TEST(ExamStatisticsTextsTest, TotalTimeIsHoursAndMinutes)
{
    // Seconds are dropped and not rounded: 59 min 59 s stays "59 мин". Hours do not roll over into
    // days, and minutes are padded to two digits only after hours.
    const struct {
        std::chrono::seconds total;
        const char *text;
    } cases[] = {{0s, "0 мин"},
                 {45min, "45 мин"},
                 {59min + 59s, "59 мин"},
                 {3h + 5min, "3 ч 05 мин"},
                 {26h + 40min, "26 ч 40 мин"}};
    for (const auto &c : cases)
        EXPECT_EQ(texts::hoursMinutes(c.total), c.text) << c.total.count();
}

TEST(ExamStatisticsTextsTest, AnAttemptTakesHoursOnlyFromAnHourOn)
{
    EXPECT_EQ(texts::examDuration(3599s), "59:59");
    EXPECT_EQ(texts::examDuration(3600s), "01:00:00");
    EXPECT_EQ(texts::examDuration(65s), "01:05");
}

TEST(ExamStatisticsTextsTest, TheDateHasNoYearMark)
{
    EXPECT_EQ(texts::examDate(QDateTime(QDate(2024, 3, 5), QTime(23, 59))), "5 марта 2024");
    EXPECT_EQ(texts::examDate(QDateTime(QDate(2025, 12, 31), QTime(0, 0))), "31 декабря 2025");
}

TEST(ExamStatisticsTextsTest, ThePercentIsTheServersOrTheRoundedShare)
{
    // 2 of 3 is 66.7%, giving 67, and 1 of 8 is 12.5%, giving 13, so halves go up. No questions
    // give 0 instead of a division by zero. With 10 of 80 the server's 0 wins over the computed
    // 13: zero is a value, not a missing one.
    const struct {
        int correct;
        int total;
        std::optional<int> fromServer;
        int percent;
    } cases[] = {{2, 3, std::nullopt, 67},   {1, 8, std::nullopt, 13}, {0, 0, std::nullopt, 0},
                 {56, 80, std::nullopt, 70}, {10, 80, 0, 0},           {1, 2, 91, 91}};
    for (const auto &c : cases) {
        ExamAttempt attempt;
        attempt.correctAnswers = c.correct;
        attempt.totalQuestions = c.total;
        attempt.scorePercent = c.fromServer;
        EXPECT_EQ(texts::attemptPercent(attempt), c.percent) << c.correct << "/" << c.total;
    }
}

TEST(ExamStatisticsTextsTest, TheResultDotHasThreeBands)
{
    using Band = texts::ResultBand;
    // Each band is tested at both ends: good from 90, middling from 70 to 89, poor below.
    const std::pair<int, Band> cases[] = {{100, Band::good},    {90, Band::good}, {89, Band::middling},
                                          {70, Band::middling}, {69, Band::poor}, {0, Band::poor}};
    for (const auto &[percent, band] : cases)
        EXPECT_EQ(texts::resultBand(percent), band) << percent;
}

} // namespace
} // namespace tavrimo::testing

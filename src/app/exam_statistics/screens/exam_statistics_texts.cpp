/*
 * Turns the figures of exam attempts into the texts, percents and bands shown for them. The
 * functions keep no state and can be called in any order.
 */
#include "exam_statistics/screens/exam_statistics_texts.h"

#include "common/time_texts.h"

#include <cmath>

namespace tavrimo::exam_statistics_texts {

QString hoursMinutes(std::chrono::seconds total)
{
    const qint64 hours = total.count() / 3600;
    // Leftover seconds are dropped, not rounded: 7530 s is 125 whole minutes, 125 % 60 = 5, giving
    // "2 ч 05 мин".
    const qint64 minutes = total.count() / 60 % 60;
    if (hours == 0)
        return QString::number(minutes) + QStringLiteral(" мин");
    return QStringLiteral("%1 ч %2 мин").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
}

QString examDate(const QDateTime &passedAt)
{
    QString text = time_texts::formattedDate(passedAt.date());
    text.remove(QStringLiteral(" г"));
    return text;
}

QString examDuration(std::chrono::milliseconds duration)
{
    if (duration < std::chrono::hours(1))
        return time_texts::toStringTime(duration);
    return time_texts::toStringTimeWithHours(duration);
}

int attemptPercent(const ExamAttempt &attempt)
{
    if (attempt.scorePercent)
        return *attempt.scorePercent;
    // Without questions the division below would give no number that converts to int.
    if (attempt.totalQuestions == 0)
        return 0;
    // The 100.0 keeps the division in floating point: 1 of 8 gives 12.5 and so 13, where integers
    // would give 12.
    return int(std::round(100.0 * attempt.correctAnswers / attempt.totalQuestions));
}

ResultBand resultBand(int percent)
{
    if (percent >= 90)
        return ResultBand::good;
    if (percent < 70)
        return ResultBand::poor;
    return ResultBand::middling;
}

QString examKind(ExamAttemptType type)
{
    switch (type) {
    case ExamAttemptType::passedCategories:
        return QStringLiteral("По пройденным");
    case ExamAttemptType::velmora:
        return QStringLiteral("Аккредитация");
    case ExamAttemptType::basic:
        break;
    }
    return QStringLiteral("Общий");
}

} // namespace tavrimo::exam_statistics_texts

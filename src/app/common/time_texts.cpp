/*
 * Turns durations and dates into display strings. Both duration forms cut to whole seconds first,
 * then split them by division and remainder, padding through one shared helper.
 */
#include "common/time_texts.h"

#include <array>

namespace tavrimo::time_texts {

namespace {

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

const std::array<QString, 12> kMonthsGenitive{
    QStringLiteral("января"),   QStringLiteral("февраля"), QStringLiteral("марта"),  QStringLiteral("апреля"),
    QStringLiteral("мая"),      QStringLiteral("июня"),    QStringLiteral("июля"),   QStringLiteral("августа"),
    QStringLiteral("сентября"), QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря")};

} // namespace

QString toStringTime(std::chrono::milliseconds duration)
{
    // The cast drops the fraction instead of rounding: 59,999 ms reads 00:59.
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    return twoDigits(seconds / 60) + u':' + twoDigits(seconds % 60);
}

QString toStringTimeWithHours(std::chrono::milliseconds duration)
{
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    // For 3725 seconds: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so 01:02:05.
    return twoDigits(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
}

QString dateToString(QDate date)
{
    return QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day());
}

QString formattedDate(QDate date)
{
    // Needs a valid date: an invalid one has month 0, and at() throws for the index it gives.
    // March, month 3, reads index 2.
    return QStringLiteral("%1 %2 %3 г").arg(date.day()).arg(kMonthsGenitive.at(date.month() - 1)).arg(date.year());
}

int daysInMonth(QDate date)
{
    return date.daysInMonth();
}

} // namespace tavrimo::time_texts

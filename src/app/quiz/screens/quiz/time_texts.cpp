/*
 * Formats durations as zero-padded clock texts, dropping fractions of a second.
 */
#include "time_texts.h"

namespace tavrimo {

namespace {

QString twoDigits(long long value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString countdownText(int seconds)
{
    // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, so "02:05"; 3600 seconds give "60:00".
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

QString elapsedText(std::chrono::milliseconds elapsed)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    // 3725 seconds split into 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60) + QLatin1Char(':')
        + twoDigits(seconds % 60);
}

} // namespace tavrimo

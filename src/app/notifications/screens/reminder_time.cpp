/*
 * Reads a reminder's time from text, checking both numbers before a QTime is made.
 */
#include "notifications/screens/reminder_time.h"

#include <QStringList>

namespace tavrimo {

std::optional<QTime> parseReminderTime(const QString &text)
{
    // Empty parts are kept: "7:" gives two and fails at toInt, while "7:05:00" gives three and is
    // refused here.
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    bool hoursRead = false;
    bool minutesRead = false;
    const int hours = parts.at(0).toInt(&hoursRead);
    const int minutes = parts.at(1).toInt(&minutesRead);
    if (!hoursRead || !minutesRead || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return std::nullopt;
    return QTime(hours, minutes);
}

} // namespace tavrimo

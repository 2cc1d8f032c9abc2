#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace tavrimo {

// "7:5" or "07:05": hours 0 to 23 and minutes 0 to 59 around one ":"; anything else gives none.
std::optional<QTime> parseReminderTime(const QString &text);

} // namespace tavrimo

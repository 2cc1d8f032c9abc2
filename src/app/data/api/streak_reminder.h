#pragma once

#include <QString>

namespace tavrimo {

// One reminder of the streak schedule: time of day as "HH:MM".
struct StreakReminder {
    QString time;
    bool enabled = false;

    bool operator==(const StreakReminder &) const = default;
};

enum class ReminderResponseType { success, tooManyReminders };

struct StreakReminderResponse {
    ReminderResponseType type = ReminderResponseType::success;

    bool operator==(const StreakReminderResponse &) const = default;
};

} // namespace tavrimo

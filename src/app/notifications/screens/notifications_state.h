/*
 * Gives the reminder page its two states, loading and loaded, as one variant; the defaulted
 * comparisons compare them by value, with the list and edit mode included.
 */
#pragma once

#include "data/api/streak_reminder.h"

#include <QList>
#include <variant>

namespace tavrimo {

struct NotificationsStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const NotificationsStateLoading &) const = default;
};

struct NotificationsStateLoaded {
    static constexpr const char *kind = "loaded";
    QList<StreakReminder> reminders;
    bool isEditMode = false;
    bool operator==(const NotificationsStateLoaded &) const = default;
};

using NotificationsState = std::variant<NotificationsStateLoading, NotificationsStateLoaded>;

} // namespace tavrimo

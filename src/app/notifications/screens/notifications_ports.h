#pragma once

#include "data/api/streak_reminder.h"
#include "push_notifications/push_notifications_types.h"

#include <QCoroTask>
#include <QList>
#include <optional>

namespace tavrimo {

// The reminder schedule on the server.
class NotificationsRepository {
public:
    virtual ~NotificationsRepository() = default;
    virtual QCoro::Task<QList<StreakReminder>> getStreakReminderSchedule() = 0;
    virtual QCoro::Task<StreakReminderResponse> setStreakReminderSchedule(QList<StreakReminder> reminders) = 0;
};

// Whether the application may show notifications, and the way to allow them.
class NotificationPermission {
public:
    virtual ~NotificationPermission() = default;
    virtual QCoro::Task<PushPermissionStatus> status() = 0;
    // True when the user allowed them.
    virtual QCoro::Task<bool> request() = 0;
    virtual QCoro::Task<> openSettings() = 0;
    // Hands the device's push token, when it has one, to the device-info reporting.
    virtual QCoro::Task<> saveToken() = 0;
};

// Where the reminder page goes; the composition root answers.
class NotificationsRouter {
public:
    virtual ~NotificationsRouter() = default;
    // The chosen time, or none when the picker was cancelled.
    virtual QCoro::Task<std::optional<StreakReminder>> openSetReminderDialog(std::optional<QString> initialTime) = 0;
    virtual void tooManyRemindersDialog() = 0;
    virtual QCoro::Task<> showNotificationsSyncFailedDialog() = 0;
    virtual QCoro::Task<> showNoInternetDialog() = 0;
    virtual QCoro::Task<bool> showPushOfferSettingsDialog() = 0;
    virtual void closePage() = 0;
};

} // namespace tavrimo

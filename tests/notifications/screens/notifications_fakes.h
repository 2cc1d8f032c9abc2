#pragma once

#include "domain/network_availability.h"
#include "notifications/screens/notifications_ports.h"

#include <QStringList>
#include <deque>
#include <stdexcept>

namespace tavrimo::testing {

class FakeNotificationsRouter final : public NotificationsRouter {
public:
    // Logs the time the picker was opened with, or "-" when there is none, which tells adding from
    // editing. An empty queue answers like a cancel, so a test that expects no pick need not fill
    // it.
    QCoro::Task<std::optional<StreakReminder>> openSetReminderDialog(std::optional<QString> initialTime) override
    {
        log.append(QStringLiteral("picker ") + initialTime.value_or(QStringLiteral("-")));
        std::optional<QString> time;
        if (!picked.empty()) {
            time = picked.front();
            picked.pop_front();
        }
        if (!time)
            co_return std::nullopt;
        // The answer is enabled whatever the edited reminder was, so keeping a switch that was off
        // is left to the caller.
        co_return StreakReminder{*time, true};
    }
    void tooManyRemindersDialog() override { log.append(QStringLiteral("limit")); }
    QCoro::Task<> showNotificationsSyncFailedDialog() override
    {
        log.append(QStringLiteral("sync failed"));
        co_return;
    }
    QCoro::Task<> showNoInternetDialog() override
    {
        log.append(QStringLiteral("no internet"));
        co_return;
    }
    QCoro::Task<bool> showPushOfferSettingsDialog() override
    {
        log.append(QStringLiteral("offer"));
        co_return offerAccepted;
    }
    void closePage() override { log.append(QStringLiteral("close")); }

    QStringList log;
    // The times the picker answers in turn; none for a cancel.
    std::deque<std::optional<QString>> picked;
    bool offerAccepted = false;
};

class FakeNotificationsRepository final : public NotificationsRepository {
public:
    QCoro::Task<QList<StreakReminder>> getStreakReminderSchedule() override
    {
        // Counted before the failure, so a load that throws is counted too. The exception reaches
        // whoever awaits the task.
        ++loads;
        if (failLoad)
            throw std::runtime_error("server error");
        // Returns a copy, so the schedule set by the test stays as it was.
        co_return QList<StreakReminder>(schedule);
    }
    QCoro::Task<StreakReminderResponse> setStreakReminderSchedule(QList<StreakReminder> reminders) override
    {
        // Recorded before the answer is given, so a refused schedule also appears in sent.
        sent.append(reminders);
        co_return StreakReminderResponse{response};
    }

    QList<StreakReminder> schedule;
    QList<QList<StreakReminder>> sent;
    ReminderResponseType response = ReminderResponseType::success;
    bool failLoad = false;
    int loads = 0;
};

class FakeNotificationPermission final : public NotificationPermission {
public:
    QCoro::Task<PushPermissionStatus> status() override
    {
        log.append(QStringLiteral("status"));
        co_return current;
    }
    QCoro::Task<bool> request() override
    {
        log.append(QStringLiteral("request"));
        co_return grants;
    }
    QCoro::Task<> openSettings() override
    {
        log.append(QStringLiteral("settings"));
        co_return;
    }
    QCoro::Task<> saveToken() override
    {
        log.append(QStringLiteral("token"));
        co_return;
    }

    QStringList log;
    // With this default the cubit loads without offering anything; tests of the permission steps
    // set another status.
    PushPermissionStatus current = PushPermissionStatus::notRequired;
    bool grants = false;
};

class FakeNetworkAvailability final : public NetworkAvailability {
public:
    QCoro::Task<bool> hasInternet() override { co_return online; }
    bool online = true;
};

} // namespace tavrimo::testing

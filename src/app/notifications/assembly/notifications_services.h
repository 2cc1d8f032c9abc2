#pragma once

#include "app/routing/page_opener.h"
#include "notifications/screens/notifications_ports.h"

namespace tavrimo {

class AppRouter;
class DevicePushTokenInfoStorage;
class PushNotificationsPlugin;
class ServerApi;

class NotificationsRepositoryImpl final : public NotificationsRepository {
public:
    explicit NotificationsRepositoryImpl(ServerApi &api) : m_api(api) {}

    QCoro::Task<QList<StreakReminder>> getStreakReminderSchedule() override;
    QCoro::Task<StreakReminderResponse> setStreakReminderSchedule(QList<StreakReminder> reminders) override;

private:
    ServerApi &m_api;
};

// The push channel's permission. A platform without the channel shows notifications without
// asking, so they count as not required there.
class NotificationPermissionImpl final : public NotificationPermission {
public:
    NotificationPermissionImpl(PushNotificationsPlugin &plugin, DevicePushTokenInfoStorage &tokens);

    QCoro::Task<PushPermissionStatus> status() override;
    QCoro::Task<bool> request() override;
    QCoro::Task<> openSettings() override;
    QCoro::Task<> saveToken() override;

private:
    PushNotificationsPlugin &m_plugin;
    DevicePushTokenInfoStorage &m_tokens;
};

class NotificationsRouterImpl final : public NotificationsRouter {
public:
    // The dialogs other features own that the reminders show.
    struct SharedDialogs {
        // The streak's "no internet" dialog.
        OpenPage noInternet;
        // The course list's offer to turn notifications on in the settings; takes its text.
        OpenPage pushOffer;
    };

    NotificationsRouterImpl(AppRouter &router, SharedDialogs dialogs) : m_router(router), m_dialogs(std::move(dialogs))
    {
    }

    QCoro::Task<std::optional<StreakReminder>> openSetReminderDialog(std::optional<QString> initialTime) override;
    void tooManyRemindersDialog() override;
    QCoro::Task<> showNotificationsSyncFailedDialog() override;
    QCoro::Task<> showNoInternetDialog() override;
    QCoro::Task<bool> showPushOfferSettingsDialog() override;
    void closePage() override;

private:
    AppRouter &m_router;
    SharedDialogs m_dialogs;
};

} // namespace tavrimo

#pragma once

#include "engine/method_channel.h"
#include "push_notifications/push_notifications_types.h"

#include <QCoroTask>

namespace tavrimo {

// Client of the native push-notification channel. Without a native side every call fails with
// engine::MissingPluginException, passed on unchanged; callers fall back.
class PushNotificationsPlugin {
public:
    explicit PushNotificationsPlugin(engine::BinaryMessenger &messenger);

    QCoro::Task<> openNotificationSettings() const;
    QCoro::Task<PushTokenWithProvider> getTokenWithProvider() const;
    QCoro::Task<bool> requestPermission() const;
    QCoro::Task<PushPermissionStatus> getPermissionStatus() const;

private:
    engine::MethodChannel m_channel;
};

} // namespace tavrimo

#pragma once

#include "notifications/assembly/notifications_services.h"

namespace tavrimo {

class NetworkAvailability;
class PageFactoryRegistry;

// The streak reminders: "/notifications_page", its time picker and its two dialogs.
class NotificationsAssembly {
public:
    struct Dependencies {
        AppRouter &router;
        ServerApi &api;
        NetworkAvailability &network;
        PushNotificationsPlugin &pushNotifications;
        DevicePushTokenInfoStorage &pushTokens;
        NotificationsRouterImpl::SharedDialogs sharedDialogs;
    };

    explicit NotificationsAssembly(Dependencies dependencies);

    void registerRoutes(PageFactoryRegistry &pages);

private:
    Dependencies m_dependencies;
    NotificationsRepositoryImpl m_repository;
    NotificationPermissionImpl m_permission;
    NotificationsRouterImpl m_router;
};

// The time picker and the two dialogs of the reminders, answering through the router.
void registerNotificationsDialogs(PageFactoryRegistry &pages, AppRouter &router);

} // namespace tavrimo

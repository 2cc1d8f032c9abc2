#pragma once

#include "app/lifecycle/lifecycle_ports.h"
#include "common/reactive/subscription.h"

#include <QObject>
#include <chrono>
#include <optional>
#include <vector>

namespace engine {
class Lifecycle;
}

namespace tavrimo {

class CourseUserDataRepository;
class DeepLinkHandler;
class DevicePushTokenInfoStorage;
class TimerSource;

// Lives as long as the root view: runs the start-up actions and repeats the update, account
// check and sync each time the window becomes active again, once the user's input of that moment
// (the click that activated it) has been answered on screen. It shows nothing.
class AppCubit : public QObject {
    Q_OBJECT
public:
    struct Services {
        CourseUserDataRepository &courseUserData;
        AuthStateCheck &auth;
        ListenAuthStateInteractor &listenAuthState;
        AutoUpdateInteractor &autoUpdate;
        ProgressSyncRequests &requestSync;
        StreakRefresh &streak;
        DeepLinkHandler &deepLinks;
        DevicePushTokenInfoStorage &pushTokens;
        TimerSource &timers;
        InputLull &inputLull;
    };

    // A check that ended logged in with internet is reused for this long.
    static constexpr std::chrono::seconds kAuthCheckReuse{600};
    static constexpr std::chrono::seconds kUpdateDelay{1};

    AppCubit(Services services, engine::Lifecycle &lifecycle, QObject *parent = nullptr);
    ~AppCubit() override;

    // Started by the creator, not awaited; tests await them.
    QCoro::Task<> onAppStartup();
    QCoro::Task<> onResumed();

    void close();

private:
    QCoro::Task<> resumeAfterInput();
    QCoro::Task<> runUpdate();
    QCoro::Task<> runUpdateLater();
    QCoro::Task<AuthState> checkAuthState();
    QCoro::Task<> syncAfterStartCheck();

    Services m_services;
    QMetaObject::Connection m_lifecycleConnection;
    bool m_checkRunning = false;
    std::optional<std::chrono::milliseconds> m_lastSuccessfulCheck;
    std::vector<Subscription> m_subscriptions;
    bool m_closed = false;
};

} // namespace tavrimo

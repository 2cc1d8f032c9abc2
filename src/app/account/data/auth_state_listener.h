#pragma once

#include "account/data/account_state.h"
#include "common/reactive/subscription.h"

#include <QString>
#include <exception>
#include <functional>
#include <map>

namespace tavrimo {

class AuthRepositoryImpl;
class CrashReporter;
class RequestSyncProgressInteractor;
class StreakSession;

// Starts the work of a logged-in user when the server confirms the login (crash-report user,
// a sync, the streak, the device-info reports) and stops it when the user is logged out.
class AuthStateListener {
public:
    struct Dependencies {
        AuthRepositoryImpl &auth;
        CrashReporter &crashReporter;
        RequestSyncProgressInteractor &syncRequests;
        StreakSession &streak;
        // Reports the device facts on every change until the subscription ends (the device-info
        // interactor's run); each failed report goes to the callback and the reports go on.
        std::function<Subscription(std::function<void(const std::exception &)>)> reportDeviceInfo;
    };

    explicit AuthStateListener(Dependencies dependencies);

    // Follows the account until the returned subscription ends; a second call while one runs
    // returns an empty subscription and starts nothing.
    [[nodiscard]] Subscription run();

private:
    void onState(const AccountState &state);
    void saveChild(const QString &name, Subscription child);
    void stopChildren();

    Dependencies m_dependencies;
    Subscription m_stateListener;
    std::map<QString, Subscription> m_children;
};

} // namespace tavrimo

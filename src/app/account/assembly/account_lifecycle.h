#pragma once

#include "app/lifecycle/lifecycle_ports.h"

namespace tavrimo {

class AuthRepositoryImpl;
class AuthStateListener;
class RequestSyncProgressInteractor;
class StreakRepositoryImpl;

// The account, its sync requests and the streak as the application frame uses them at start-up
// and on resuming.
class AccountLifecycle final : public AuthStateCheck,
                               public ListenAuthStateInteractor,
                               public ProgressSyncRequests,
                               public StreakRefresh {
public:
    AccountLifecycle(AuthRepositoryImpl &auth, AuthStateListener &listener, RequestSyncProgressInteractor &syncRequests,
                     StreakRepositoryImpl &streak);

    QCoro::Task<AuthState> checkAuthState() override;
    AuthState currentAuthState() const override;
    Subscription run() override;
    QCoro::Task<> run(SyncReason reason) override;
    QCoro::Task<> getStreak() override;
    QCoro::Task<> runPendingFinish() override;

private:
    AuthRepositoryImpl &m_auth;
    AuthStateListener &m_listener;
    RequestSyncProgressInteractor &m_syncRequests;
    StreakRepositoryImpl &m_streak;
};

} // namespace tavrimo

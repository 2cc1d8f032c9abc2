#pragma once

#include "app/lifecycle/lifecycle_ports.h"
#include "domain/streak/streak_router.h"

namespace tavrimo {

// Stand-ins until the account, sync and streak services exist: nobody is logged
// in, so no check, sync or streak request ever reaches the server.
class LoggedOutAuthRepository final : public AuthRepository, public ListenAuthStateInteractor {
public:
    QCoro::Task<AuthState> checkAuthState() override;
    AuthState currentAuthState() const override { return {}; }
    Subscription run() override { return {}; }
};

class NoSyncRequests final : public ProgressSyncRequests {
public:
    QCoro::Task<> run(SyncReason reason) override;
};

class NoStreakService final : public StreakRefresh, public StreakRouter {
public:
    QCoro::Task<> getStreak() override;
    QCoro::Task<> runPendingFinish() override;
    QCoro::Task<> openStreakPage() override;
    QCoro::Task<> showEntranceBlockedDialog() override;
};

} // namespace tavrimo

namespace tavrimo {

// All the stand-ins the lifecycle needs, in one place so each is easy to replace.
struct LifecycleStandIns {
    LoggedOutAuthRepository auth;
    NoSyncRequests sync;
    NoStreakService streak;
};

} // namespace tavrimo

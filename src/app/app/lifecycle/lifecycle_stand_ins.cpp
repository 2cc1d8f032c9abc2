#include "app/lifecycle/lifecycle_stand_ins.h"

namespace tavrimo {

QCoro::Task<AuthState> LoggedOutAuthRepository::checkAuthState()
{
    AuthState state;
    co_return state;
}

QCoro::Task<> NoSyncRequests::run(SyncReason)
{
    co_return;
}

QCoro::Task<> NoStreakService::getStreak()
{
    co_return;
}

QCoro::Task<> NoStreakService::runPendingFinish()
{
    co_return;
}

QCoro::Task<> NoStreakService::openStreakPage()
{
    co_return;
}

QCoro::Task<> NoStreakService::showEntranceBlockedDialog()
{
    co_return;
}

} // namespace tavrimo

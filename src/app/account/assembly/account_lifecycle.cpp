/*
 * Gives the application frame one object for start-up and resuming by forwarding to the auth
 * repository, the auth listener, the sync requests and the streak; only the login state is
 * converted on the way.
 */
#include "account/assembly/account_lifecycle.h"

#include "account/data/auth_repository_impl.h"
#include "account/data/auth_state_listener.h"
#include "domain/progress_sync/request_sync_progress_interactor.h"
#include "streak/data/streak_repository_impl.h"

namespace tavrimo {

namespace {

// A user restored offline gives {true, false}; while the status is still authorization, both flags
// are false.
AuthState frameState(const AccountState &state)
{
    return {state.isLoggedIn(), state.isLoggedInOnline()};
}

} // namespace

AccountLifecycle::AccountLifecycle(AuthRepositoryImpl &auth, AuthStateListener &listener,
                                   RequestSyncProgressInteractor &syncRequests, StreakRepositoryImpl &streak)
    : m_auth(auth),
      m_listener(listener),
      m_syncRequests(syncRequests),
      m_streak(streak)
{
}

QCoro::Task<AuthState> AccountLifecycle::checkAuthState()
{
    auto check = m_auth.checkAuthState();
    co_return frameState(co_await std::move(check));
}

AuthState AccountLifecycle::currentAuthState() const
{
    return frameState(m_auth.currentAuthState());
}

Subscription AccountLifecycle::run()
{
    return m_listener.run();
}

QCoro::Task<> AccountLifecycle::run(SyncReason reason)
{
    // The task ends as soon as this call returns, so awaiting it does not wait for work the call
    // leaves running.
    m_syncRequests.run(reason);
    co_return;
}

QCoro::Task<> AccountLifecycle::getStreak()
{
    return m_streak.loadStreak();
}

QCoro::Task<> AccountLifecycle::runPendingFinish()
{
    return m_streak.runPendingFinish();
}

} // namespace tavrimo

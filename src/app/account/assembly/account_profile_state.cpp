/*
 * Reduces the account state to what the profile shows, and logs out through an interactor that is
 * created on first use and then kept.
 */
#include "account/assembly/account_profile_state.h"

#include "account/data/auth_repository_impl.h"
#include "domain/progress_sync/logout_interactor.h"

namespace tavrimo {

namespace {

// The logged-in case reads user unchecked, so it must be set, as AccountState::loggedIn does. The
// authorization case drops the notice.
ProfileAccountState profileState(const AccountState &state)
{
    switch (state.status) {
    case AuthStatus::loggedIn:
        return {ProfileAccountState::Kind::loggedIn, state.user->email, state.notice};
    case AuthStatus::notLoggedIn:
        return {ProfileAccountState::Kind::notLoggedIn, {}, state.notice};
    case AuthStatus::authorization:
        break;
    }
    return {ProfileAccountState::Kind::authorization, {}};
}

} // namespace

AccountProfileState::AccountProfileState(AuthRepositoryImpl &auth, CreateLogout createLogout)
    : m_auth(auth),
      m_createLogout(std::move(createLogout))
{
}

AccountProfileState::~AccountProfileState() = default;

Stream<ProfileAccountState> AccountProfileState::state()
{
    // distinct comes after map so that it compares reduced values: a change of
    // haveInternetConnection alone does not count.
    return m_auth.authState().map(&profileState).distinct();
}

QCoro::Task<> AccountProfileState::logout()
{
    if (!m_logout)
        m_logout = m_createLogout();
    auto run = m_logout->run();
    co_await std::move(run);
}

} // namespace tavrimo

/*
 * Maps the account's state to what the profile shows about the user and passes the user's taps on.
 * Account values flow from the stream through userInfoOf() into the state, which email() and
 * notice() read. Signing out does not set that state itself: it only raises m_loggingOut for its
 * duration, and the account stream reports the outcome.
 */
#include "courses/screens/profile/user_info_cubit.h"

#include "common/async/run_detached.h"
#include "courses/screens/profile/profile_ports.h"

#include <QPointer>

namespace tavrimo {

namespace {

UserInfoState userInfoOf(const ProfileAccountState &account)
{
    switch (account.kind) {
    case ProfileAccountState::Kind::notLoggedIn:
        return UserInfoStateNotLoggedIn{account.notice};
    case ProfileAccountState::Kind::loggedIn:
        return UserInfoStateLoggedIn{account.email, account.notice};
    case ProfileAccountState::Kind::authorization:
        // This kind becomes Loading, and a notice that came with it is not passed on.
        break;
    }
    return UserInfoStateLoading{};
}

} // namespace

UserInfoCubit::UserInfoCubit(ProfileAccount &account, ProfileNavigation &navigation, QObject *parent)
    : StateHolder(UserInfoStateLoading{}, parent),
      m_account(account),
      m_navigation(navigation)
{
    m_subscription = m_account.state().distinct().subscribe(
        [this](const ProfileAccountState &state) { emitState(userInfoOf(state)); });
}

QString UserInfoCubit::email() const
{
    const auto *loggedIn = std::get_if<UserInfoStateLoggedIn>(&state());
    return loggedIn ? loggedIn->email : QString();
}

QString UserInfoCubit::notice() const
{
    return std::visit(
        [](const auto &state) {
            // Decided at compile time for each alternative, so a state type without a notice field
            // gives an empty text.
            if constexpr (requires { state.notice; })
                return state.notice;
            else
                return QString();
        },
        state());
}

void UserInfoCubit::onSignUpTap()
{
    m_navigation.openRegistration();
}

void UserInfoCubit::onSignInTap()
{
    m_navigation.openLogin();
}

void UserInfoCubit::onEditProfileTap()
{
    m_navigation.openEditProfile();
}

void UserInfoCubit::onSignOutTap()
{
    // A QCoro task runs at once up to its first suspension, so the flag is already set when this
    // call returns and a second tap starts nothing.
    if (!m_loggingOut)
        runDetached(logout(), QStringLiteral("logout"));
}

QCoro::Task<> UserInfoCubit::logout()
{
    // This object may be destroyed during the wait, so the flag is reset only through self.
    QPointer<UserInfoCubit> self(this);
    setLoggingOut(true);
    try {
        auto running = m_account.logout();
        co_await std::move(running);
    } catch (...) {
        // Reset on failure as well, or onSignOutTap() would ignore later taps; the exception then
        // goes on to the caller.
        if (self)
            self->setLoggingOut(false);
        throw;
    }
    if (self)
        self->setLoggingOut(false);
}

void UserInfoCubit::setLoggingOut(bool running)
{
    if (m_loggingOut == running)
        return;
    m_loggingOut = running;
    emit loggingOutChanged();
}

void UserInfoCubit::close()
{
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_user_info_cubit.cpp"

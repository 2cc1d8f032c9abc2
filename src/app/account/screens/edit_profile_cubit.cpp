/*
 * Shows the logged-in account's e-mail and removes the account on request. Removal is a chain of
 * awaited steps: confirmation, server removal, logout, then leaving the page. The page may close
 * during any of them, so the coroutine works from local copies and checks the cubit before
 * touching it.
 */
#include "account/screens/edit_profile_cubit.h"

#include "account/data/auth_repository.h"
#include "account/screens/account_navigation.h"
#include "account/screens/account_texts.h"
#include "common/async/run_detached.h"

#include <QPointer>

namespace tavrimo {

EditProfileCubit::EditProfileCubit(AuthRepository &account, AccountNavigation &navigation, Logout logout,
                                   QObject *parent)
    : StateHolder(EditProfileState{}, parent),
      m_account(account),
      m_navigation(navigation),
      m_logout(std::move(logout))
{
    // The account shown is the one logged in when the page opened.
    const AccountState current = m_account.currentAuthState();
    if (current.isLoggedIn())
        emitState({current.user->email, {}, false});
}

void EditProfileCubit::deleteAccount()
{
    // A second tap while the removal runs starts nothing.
    if (!isRemoving())
        runDetached(removeAccount(), QStringLiteral("account removal"));
}

QCoro::Task<> EditProfileCubit::removeAccount()
{
    // Taken before the first wait, because members can't be read once the cubit is destroyed; the
    // locals live on in the coroutine.
    QPointer<EditProfileCubit> self(this);
    AuthRepository &account = m_account;
    AccountNavigation &navigation = m_navigation;
    const Logout logout = m_logout;
    auto asking = navigation.confirmAccountRemoval();
    if (!co_await std::move(asking) || !self)
        co_return;
    // Emitting the whole state also clears the error of an earlier attempt.
    emitState({email(), {}, true});
    auto removal = account.deleteAccount();
    const AccountRemovalResult result = co_await std::move(removal);
    if (result != AccountRemovalResult::removed) {
        // The account is still there: the user stays logged in and is told why.
        if (self)
            self->emitState({self->email(), account_texts::accountRemovalError(result), false});
        co_return;
    }
    // No check of self here: once the account is removed, the logout and the leaving must happen
    // even if the page is gone.
    auto loggingOut = logout();
    co_await std::move(loggingOut);
    navigation.leaveAfterAccountRemoval();
}

} // namespace tavrimo

#include "moc_edit_profile_cubit.cpp"

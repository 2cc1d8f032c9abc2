/*
 * Declares the profile page's state and the cubit that publishes it. The state is replaced as a
 * whole, and the three properties share one change signal, so the e-mail, the error and the
 * progress flag always come from the same state.
 */
#pragma once

#include "common/state/state_holder.h"

#include <QCoroTask>
#include <QtQmlIntegration>
#include <functional>

namespace tavrimo {

class AccountNavigation;
class AuthRepository;

struct EditProfileState {
    static constexpr const char *kind = "profile";
    QString email;
    // Empty while there is nothing to report.
    QString removalError;
    bool isRemoving = false;
    bool operator==(const EditProfileState &) const = default;
};

// The logged-in account's e-mail and its removal.
class EditProfileCubit : public TAVRIMO_STATE_HOLDER(StateHolder<EditProfileState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(QString removalError READ removalError NOTIFY stateChanged)
    Q_PROPERTY(bool isRemoving READ isRemoving NOTIFY stateChanged)
public:
    // Ends the login without a last sync.
    using Logout = std::function<QCoro::Task<>()>;

    EditProfileCubit(AuthRepository &account, AccountNavigation &navigation, Logout logout, QObject *parent = nullptr);

    QString email() const { return state().email; }
    QString removalError() const { return state().removalError; }
    bool isRemoving() const { return state().isRemoving; }

    Q_INVOKABLE void deleteAccount();
    // The work behind deleteAccount(), which adds the guard against a second run; a direct caller
    // gets no such guard.
    QCoro::Task<> removeAccount();

private:
    AuthRepository &m_account;
    AccountNavigation &m_navigation;
    // Copied by removeAccount() before it waits, so the logout can still run after this object is
    // destroyed.
    Logout m_logout;
};

} // namespace tavrimo

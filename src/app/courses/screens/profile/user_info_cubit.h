#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"

#include <QtQmlIntegration>
#include <variant>

namespace tavrimo {

class ProfileAccount;
class ProfileNavigation;

struct UserInfoStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const UserInfoStateLoading &) const = default;
};

struct UserInfoStateNotLoggedIn {
    static constexpr const char *kind = "notLoggedIn";
    QString notice;
    bool operator==(const UserInfoStateNotLoggedIn &) const = default;
};

struct UserInfoStateLoggedIn {
    static constexpr const char *kind = "loggedIn";
    QString email;
    QString notice;
    bool operator==(const UserInfoStateLoggedIn &) const = default;
};

using UserInfoState = std::variant<UserInfoStateLoading, UserInfoStateNotLoggedIn, UserInfoStateLoggedIn>;

// The profile's account box: follows the account from its creation.
class UserInfoCubit : public TAVRIMO_STATE_HOLDER(StateHolder<UserInfoState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the profile's assembly")
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    // Why the login may not last or did not complete; empty when all is well.
    Q_PROPERTY(QString notice READ notice NOTIFY stateChanged)
    // The logout runs (the last changes may take a while to reach the server).
    Q_PROPERTY(bool loggingOut READ loggingOut NOTIFY loggingOutChanged)
public:
    UserInfoCubit(ProfileAccount &account, ProfileNavigation &navigation, QObject *parent = nullptr);

    QString email() const;
    QString notice() const;
    bool loggingOut() const { return m_loggingOut; }

    Q_INVOKABLE void onSignUpTap();
    Q_INVOKABLE void onSignInTap();
    Q_INVOKABLE void onEditProfileTap();
    Q_INVOKABLE void onSignOutTap();

    void close() override;

signals:
    void loggingOutChanged();

private:
    QCoro::Task<> logout();
    void setLoggingOut(bool running);

    ProfileAccount &m_account;
    ProfileNavigation &m_navigation;
    Subscription m_subscription;
    bool m_loggingOut = false;
};

} // namespace tavrimo

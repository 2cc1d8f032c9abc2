#pragma once

#include "account/data/auth_repository.h"
#include "account/data/cached_user_store.h"
#include "common/reactive/value_subject.h"
#include "domain/account/account_logout.h"
#include "domain/progress_sync/login_state.h"

#include <QCoroTask>

namespace tavrimo {

class AuthTokenProvider;
class ServerApi;

// The one owner of the login: it alone moves the account state, over the API, the secure token
// store and the cached user. Network and store failures never escape; they become states.
class AuthRepositoryImpl final : public AuthRepository, public LoginState, public AccountLogout {
public:
    AuthRepositoryImpl(ServerApi &api, AuthTokenProvider &tokens, CachedUserStore &users);

    Stream<AccountState> authState() const override { return m_state.stream(); }
    AccountState currentAuthState() const override { return m_state.value().value_or(AccountState::authorization()); }

    // Resolves with the state it left published.
    QCoro::Task<AccountState> checkAuthState();
    QCoro::Task<LoginResult> login(QString email, QString password) override;
    QCoro::Task<> logout() override;
    // Before the process ends: a login whose token is only in memory cannot outlive it, so it is ended on
    // the server (the logout request alone), freeing its device. Local data and the state stay as they are.
    QCoro::Task<> endSessionKeptInMemory();
    QCoro::Task<RegistrationResult> registration(QString email, QString password) override;
    QCoro::Task<VerifyEmailResult> verifyEmail(QString email, int code) override;
    QCoro::Task<CodeRequestResult> restorePassword(QString email) override;
    QCoro::Task<ResetTokenResult> restorePasswordConfirmEmail(QString email, int code) override;
    QCoro::Task<std::optional<UpdatePasswordError>> restorePasswordUpdatePass(QString token, QString password) override;
    QCoro::Task<CodeRequestResult> dropLoggedDevices(QString email) override;
    QCoro::Task<std::optional<CodeCheckError>> dropLoggedDevicesConfirm(QString email, int code) override;
    QCoro::Task<AccountRemovalResult> deleteAccount() override;

    // For the progress sync: logged in with or without the server, and as whom.
    bool isLoggedIn() const override { return currentAuthState().isLoggedIn(); }
    QString userId() const override;

private:
    QCoro::Task<> forgetLogin();
    // Ends the stored token's session on the server and removes the token, and with it the pending logout. False
    // when the store kept it (the token could not be read or removed): both stay for a later try.
    QCoro::Task<bool> endStoredLogin();
    // The state a check publishes when the token could not be had (none stored, or a store that failed).
    QCoro::Task<AccountState> withoutToken(bool storeFailed);
    QString sessionNotice() const;
    void publish(AccountState state);

    ServerApi &m_api;
    AuthTokenProvider &m_tokens;
    CachedUserStore &m_users;
    ValueSubject<AccountState> m_state{AccountState::authorization()};
    // The secure store refused this process's login token: it lives in memory only.
    bool m_tokenInMemory = false;
    // This start found the login of the run before ended with it: said for the rest of this run only.
    bool m_loginEndedWithApp = false;
};

} // namespace tavrimo

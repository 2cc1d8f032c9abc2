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
    // Ends the session of the token a logout left in the store and removes the token, the cached user and then the
    // pending logout. False when the store kept the token (it could not be read or removed): all stay for a later
    // try, as removing a token never read would leave its session open on the server for good.
    QCoro::Task<bool> endStoredLogin();
    // Whether the token all data folders shared in earlier versions is this folder's login: it is when the server
    // names the folder's cached user as its owner. None when the check is to go on with the folder's own entry.
    QCoro::Task<std::optional<AccountState>> settleSharedLogin();
    // At a logout: the shared token, when the server names the folder's cached user as its owner, is a login of this
    // folder not taken yet, and ends with it; once the user is gone no later start could tell whose it is, and its
    // session would stay open on the server for good. Another account's is left to its folder.
    QCoro::Task<> endSharedLogin();
    // Whose login the shared token is, as the server says; other failures of the question reach the caller.
    struct SharedTokenOwner {
        std::optional<User> user;
        bool expired = false;
        bool isUser(const User &cached) const { return user && user->userId == cached.userId; }
    };
    QCoro::Task<SharedTokenOwner> sharedTokenOwner(QString token);
    // Asks the server to end the session of `token`; a failure is only logged.
    QCoro::Task<> endSessionOf(QString token);
    // The state a check publishes when the token could not be had (none stored, or a store that failed).
    QCoro::Task<AccountState> withoutToken(bool storeFailed);
    AccountState confirmedLogin(const User &user);
    QString sessionNotice() const;
    void publish(AccountState state);

    ServerApi &m_api;
    AuthTokenProvider &m_tokens;
    CachedUserStore &m_users;
    ValueSubject<AccountState> m_state{AccountState::authorization()};
    // The secure store refused this process's login token: it lives in memory only.
    bool m_tokenInMemory = false;
    // Why this start found the folder's login gone (it ended with the run before, or an earlier version's login was
    // another account's): said for the rest of this run only.
    QString m_endedLoginNotice;
};

} // namespace tavrimo

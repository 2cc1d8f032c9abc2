#pragma once

#include "common/reactive/stream.h"
#include "common/reactive/value_subject.h"
#include "data/account/account_state.h"
#include "data/account/cached_user_store.h"
#include "data/api/login_result.h"
#include "data/proto/api_account.pb.h"
#include "domain/account/account_logout.h"
#include "domain/progress_sync/login_state.h"

#include <QCoroTask>

namespace tavrimo {

class AuthTokenProvider;
class ServerApi;

enum class RegistrationResult { verificationRequired, emailExists, weakPassword, internalError };
enum class VerifyEmailResult { success, incorrectCode, userNotCreated, internalError };

// The one owner of the login: it alone moves the account state, over the API, the secure token
// store and the cached user. Network and store failures never escape; they become states.
class AuthRepositoryImpl final : public LoginState, public AccountLogout {
public:
    AuthRepositoryImpl(ServerApi &api, AuthTokenProvider &tokens, CachedUserStore &users);

    // Consecutive equal states are dropped; the latest is delivered first.
    Stream<AccountState> authState() const { return m_state.stream(); }
    AccountState currentAuthState() const { return m_state.value().value_or(AccountState::authorization()); }

    // Resolves with the state it left published.
    QCoro::Task<AccountState> checkAuthState();
    QCoro::Task<LoginResult> login(QString email, QString password);
    QCoro::Task<> logout() override;
    QCoro::Task<RegistrationResult> registration(QString email, QString password);
    QCoro::Task<VerifyEmailResult> verifyEmail(QString email, int code);

    // For the progress sync: logged in with or without the server, and as whom.
    bool isLoggedIn() const override { return currentAuthState().isLoggedIn(); }
    QString userId() const override;

private:
    QCoro::Task<> forgetLogin();
    void publish(AccountState state);

    ServerApi &m_api;
    AuthTokenProvider &m_tokens;
    CachedUserStore &m_users;
    ValueSubject<AccountState> m_state{AccountState::authorization()};
};

} // namespace tavrimo

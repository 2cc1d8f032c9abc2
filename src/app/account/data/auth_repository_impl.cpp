/*
 * Keeps the published account state in step with the three places a login lives: the server's
 * session, the token store and the cached user. checkAuthState finishes a pending logout, settles
 * a shared token, then asks the server who is logged in. login and logout publish the
 * authorization state while they work and a settled state once the stores have been dealt with.
 * m_tokenInMemory links the two: login sets it when the store did not take the token, and logout
 * then ends the session another way. The requests from registration on leave the state alone and
 * turn replies and exceptions into result values.
 */
#include "account/data/auth_repository_impl.h"

#include "account/data/account_notices.h"
#include "common/async/abandoned_wait.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "data/api/server_api.h"
#include "data/api/server_api_errors.h"
#include "data/device/auth_token_provider.h"
#include "data/proto/api_account.pb.h"
#include "engine/method_channel.h"

#include <utility>

namespace tavrimo {

namespace api = proto::api;

namespace {

// The pointer must hold an exception, since rethrowing a null one is undefined; checkAuthState
// tests it before calling. Rethrowing is how the text is reached from a failure kept past its
// handler.
QString authFailureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Sorts a kept failure by its type: a platform exception means the token could not be had from the
// store, which checkAuthState hands to withoutToken, while other failures take its offline path.
bool isSecureStoreFailure(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const engine::PlatformException &) {
        return true;
    } catch (...) {
        return false;
    }
}

// No reply at all, as opposed to a reply that says no.
bool isNetworkFailure(const std::exception &error)
{
    // The pointer form of the cast gives null for another type instead of throwing, so it can be
    // asked about whatever a handler caught.
    return dynamic_cast<const ServerApiTransportError *>(&error) != nullptr;
}

} // namespace

AuthRepositoryImpl::AuthRepositoryImpl(ServerApi &api, AuthTokenProvider &tokens, CachedUserStore &users)
    : m_api(api),
      m_tokens(tokens),
      m_users(users)
{
}

QString AuthRepositoryImpl::userId() const
{
    // One copy serves both the test and the read, so the id comes from the same state that was
    // found logged in. Not logged in gives an empty string.
    const AccountState state = currentAuthState();
    return state.isLoggedIn() ? QString::number(state.user->userId) : QString();
}

void AuthRepositoryImpl::publish(AccountState state)
{
    // A repeated check that ends in an equal state adds nothing to the stream, so subscribers do
    // not start their work again. The comparison has to precede the move below.
    if (m_state.value() == state)
        return;
    m_state.add(std::move(state));
}

QString AuthRepositoryImpl::sessionNotice() const
{
    return m_tokenInMemory ? account_notices::tokenKeptForSession() : QString();
}

// Tries its outcomes in order: a login that ended with its process, nobody logged in, and last a
// failed store with a cached user, who stays logged in without the server's confirmation.
QCoro::Task<AccountState> AuthRepositoryImpl::withoutToken(bool storeFailed)
{
    // A login made while the store refused its token ended with the process that held it. The start
    // after it says so; the login is then forgotten, so later starts do not say it again.
    if (m_endedLoginNotice.isEmpty() && m_users.isSessionOnlyLogin()) {
        // Set before the removal is awaited, so the notice is given even if forgetting the login
        // fails.
        m_endedLoginNotice = account_notices::loginEndedWithApp();
        try {
            auto forgetting = m_users.remove();
            co_await std::move(forgetting);
        } catch (const AbandonedWait &) {
            // Passed on instead of logged, so the waiting check does not go on to publish a state.
            throw;
        } catch (const std::exception &error) {
            qCDebug(lcAccount) << "Error while forgetting the ended login:" << error.what();
        }
    }
    // A second check in the same run lands here too, when the session-only mark is already gone,
    // and so does one after settleSharedLogin set the notice. The text repeats until a login
    // clears it.
    if (!m_endedLoginNotice.isEmpty())
        co_return AccountState::notLoggedIn(m_endedLoginNotice);
    if (!storeFailed)
        co_return AccountState::notLoggedIn();
    // The store failing says nothing to someone who never logged in here.
    const std::optional<User> cached = m_users.read();
    if (!cached) {
        qCDebug(lcAccount) << "Current user info not found in cache";
        co_return AccountState::notLoggedIn();
    }
    co_return AccountState::loggedIn(*cached, false, account_notices::storeUnavailableKeptLogin());
}

AccountState AuthRepositoryImpl::confirmedLogin(const User &user)
{
    // The save runs on its own: the confirmed state does not wait for the write. login differs, as
    // it waits for its save and gives the login up when that fails.
    runDetached(m_users.save(user), QStringLiteral("saving the logged-in user"));
    // A login whose token is only in memory keeps saying so; a store that failed before has answered now.
    return AccountState::loggedIn(user, true, sessionNotice());
}

// Publishes on every path that returns, and the returned state is read back from what was
// published. An abandoned request leaves by exception with no state published for it.
QCoro::Task<AccountState> AuthRepositoryImpl::checkAuthState()
{
    // A logout that left its token in the store is finished before that token can be read as a login. A login of
    // this run whose token the store refused lives on top of it, in memory: the token waits for a later start.
    if (m_users.isLogoutPending() && !m_tokenInMemory) {
        auto ending = endStoredLogin();
        if (!co_await std::move(ending)) {
            // The check stops here without asking the server who is logged in, because the token
            // still in the store belongs to a login the user has ended.
            publish(AccountState::notLoggedIn(account_notices::tokenNotRemoved()));
            co_return currentAuthState();
        }
    }

    // The handlers below only record what happened, because C++ does not allow co_await inside a
    // catch block; the awaiting work follows after them. An expired token sets neither variable:
    // failure stays null and noToken stays false, and that combination is what the later branch
    // recognises.
    std::exception_ptr failure;
    bool noToken = false;
    try {
        // Comes before the request, which would otherwise run with the question of the shared
        // token still open. A failure inside goes to the same handlers: with the server out of
        // reach, the check ends in the offline branch below.
        if (m_tokens.sharedTokenUnsettled()) {
            auto settling = settleSharedLogin();
            const std::optional<AccountState> settled = co_await std::move(settling);
            if (settled) {
                publish(*settled);
                co_return currentAuthState();
            }
        }
        auto request = m_api.getAuthUserInfo();
        const User user = co_await std::move(request);
        publish(confirmedLogin(user));
        co_return currentAuthState();
    } catch (const TokenExpiredServerApiError &) {
        qCDebug(lcAccount) << "Auth token not valid";
    } catch (const NotAuthorizedServerApiError &) {
        qCDebug(lcAccount) << "No saved auth token";
        noToken = true;
    } catch (const AbandonedWait &) {
        // The request's source went away, perhaps with this repository: nothing was learned.
        throw;
    } catch (...) {
        // Kept as a pointer so that its type can still be examined after the handler has ended.
        failure = std::current_exception();
    }

    if (failure)
        qCDebug(lcAccount) << "Error while automatic authorization:" << qUtf8Printable(authFailureText(failure));
    if (noToken || (failure && isSecureStoreFailure(failure))) {
        // The argument is true just for a failed store: noToken and failure are set in different
        // handlers of one try, so they are never both set.
        auto settling = withoutToken(failure != nullptr);
        publish(co_await std::move(settling));
        co_return currentAuthState();
    }
    if (!failure) { // the token expired
        // Clearing the token and the user is tried before the state is published, so subscribers
        // hear of the end of the login after the local copies have been dealt with.
        auto forget = forgetLogin();
        co_await std::move(forget);
        publish(AccountState::notLoggedIn());
        co_return currentAuthState();
    }

    // Offline or a server error: the stored login stays (and a shared entry is looked at again later).
    const std::optional<User> cached = m_users.read();
    if (!cached) {
        qCDebug(lcAccount) << "Current user info not found in cache";
        publish(AccountState::notLoggedIn());
    } else {
        // The failure was not the store's, so the text is the one about a token held in memory, or
        // none, and not the store notice that withoutToken gives.
        publish(AccountState::loggedIn(*cached, false, sessionNotice()));
    }
    co_return currentAuthState();
}

// A path that returns has awaited one of three moves on the shared entry: adopt, remove or leave.
// A failed question to the server throws before any of them, so the entry stays open for a later
// check.
QCoro::Task<std::optional<AccountState>> AuthRepositoryImpl::settleSharedLogin()
{
    const std::optional<User> cached = m_users.read();
    auto readingOwn = m_tokens.storedToken();
    const std::optional<QString> own = co_await std::move(readingOwn);
    auto readingShared = m_tokens.sharedToken();
    const std::optional<QString> shared = co_await std::move(readingShared);
    // A login of the folder's own (made since, or a takeover cut short), or no user whose login it could be.
    if (own || !cached) {
        // Equal tokens mean the folder already has its copy, so the shared one is surplus and is
        // removed. Different tokens, or no cached user to compare with, leave the shared entry
        // where it is.
        auto settling = own && own == shared ? m_tokens.removeSharedToken() : m_tokens.leaveSharedToken();
        co_await std::move(settling);
        co_return std::nullopt;
    }

    // Any failure but an expired token leaves the question open for a later check; it restores the user offline.
    SharedTokenOwner owner;
    // Without a shared token the owner stays empty, neither a user nor expired. It then matches
    // nobody, and the path below forgets the cached user as it does for another account's token.
    if (shared) {
        auto asking = sharedTokenOwner(*shared);
        owner = co_await std::move(asking);
    }
    // The match is by id alone. A cached user 7 with an old email and a server user 7 with a new
    // one are the same person, and the server's version is the one saved.
    if (owner.isUser(*cached)) {
        auto adopting = m_tokens.adoptSharedToken(*shared);
        co_await std::move(adopting);
        co_return confirmedLogin(*owner.user);
    }

    // Never another account's login: this folder's user is forgotten before the entry is left to its owner.
    qCDebug(lcAccount) << (owner.expired ? "The shared auth token is not valid"
                                         : "The shared auth token is not this folder's");
    // A failure here is logged and passed over, so the shared entry is still settled below.
    try {
        auto forgetting = m_users.remove();
        co_await std::move(forgetting);
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while deleting cached user:" << error.what();
    }
    auto settling = owner.expired ? m_tokens.removeSharedToken() : m_tokens.leaveSharedToken();
    co_await std::move(settling);
    // An expired login ends without a word, as anywhere.
    if (owner.expired)
        co_return AccountState::notLoggedIn();
    // Kept in the member as well as returned, so a later check in this run that finds no token
    // gives the same reason through withoutToken.
    m_endedLoginNotice = account_notices::loginNotKeptAfterUpdate();
    co_return AccountState::notLoggedIn(m_endedLoginNotice);
}

// After the server accepts, the steps run in a fixed order: the session of a pending logout is
// ended, the new token is stored or held in memory, the user is saved, and the login is published.
QCoro::Task<LoginResult> AuthRepositoryImpl::login(QString email, QString password)
{
    publish(AccountState::authorization());
    auto request = m_api.login(std::move(email), std::move(password));
    const LoginResult result = co_await std::move(request);

    const auto *success = std::get_if<LoginResultSuccess>(&result);
    // A refused login also drops the cached user, so a later offline check cannot bring that user
    // back. The server's result goes to the caller unchanged, whether or not the removal worked.
    if (!success) {
        try {
            auto removal = m_users.remove();
            co_await std::move(removal);
        } catch (const std::exception &error) {
            qCDebug(lcAccount) << "Error while deleting cached user:" << error.what();
        }
        publish(AccountState::notLoggedIn());
        co_return result;
    }

    const User user{success->userId, success->email};
    // The new login makes the old explanation stale; left in place, it would be shown by a later
    // check that finds no token.
    m_endedLoginNotice.clear();
    // The token a logout left behind has its session ended before the new one takes its place. While the store
    // keeps it unread, the new token is not written over it but held in memory, and the logout still waits.
    bool storable = true;
    if (m_users.isLogoutPending()) {
        // Has to come before endStoredLogin, which must read the old token before it can end that
        // session and free the store for the new one.
        m_tokens.askStoreAgain();
        auto ending = endStoredLogin();
        storable = co_await std::move(ending);
    }
    // True at once when the old token still occupies the store. Otherwise it starts false and
    // turns true below if the save throws.
    m_tokenInMemory = !storable;
    if (storable) {
        try {
            auto saving = m_tokens.saveAuthToken(success->token);
            co_await std::move(saving);
        } catch (const std::exception &error) {
            // The token store keeps it in memory: the user stays logged in until the application closes.
            qCDebug(lcAccount) << "Auth token kept for this session only:" << error.what();
            m_tokenInMemory = true;
        }
    } else {
        m_tokens.keepInMemory(success->token);
    }
    try {
        auto saving = m_users.save(user);
        co_await std::move(saving);
        // Written for false as well as true, so a login with a stored token is not taken for a
        // session-only one by a later start, which reads the mark in withoutToken.
        auto marking = m_users.markSessionOnlyLogin(m_tokenInMemory);
        co_await std::move(marking);
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while saving the logged-in user:" << error.what();
        // The server accepted the login, but the caller gets an error, so that the result and the
        // published state agree that nobody is logged in.
        publish(AccountState::notLoggedIn(account_notices::loginNotCompleted()));
        co_return LoginResult(LoginResultError{LoginResultErrorCode::unknownError, {}});
    }
    // Published after the token and the user are dealt with, because subscribers start work for
    // the user, such as a sync, as soon as they see this state.
    publish(AccountState::loggedIn(user, true, sessionNotice()));
    co_return result;
}

QCoro::Task<> AuthRepositoryImpl::logout()
{
    // Also turns away a second call made while a logout is running, since the authorization state
    // published next does not count as logged in.
    if (!currentAuthState().isLoggedIn())
        co_return;
    publish(AccountState::authorization());
    // A token the store refused was never in it: its session ends with the token in memory. A stored one is marked
    // first, so that a logout cut short or kept from the store is finished at a later start instead of the token
    // logging the person in again.
    const bool tokenStored = !std::exchange(m_tokenInMemory, false);
    if (tokenStored) {
        // A mark that cannot be written does not stop the logout; it only loses the reminder for a
        // later start.
        try {
            auto marking = m_users.markLogoutPending(true);
            co_await std::move(marking);
        } catch (const std::exception &error) {
            qCDebug(lcAccount) << "Error while marking the logout:" << error.what();
        }
    } else {
        try {
            auto request = m_api.logout();
            co_await std::move(request);
        } catch (const std::exception &error) {
            qCDebug(lcAccount) << "Error while logout:" << error.what();
        }
        // Cleared after the request that ends its session, and also when that request failed, so
        // the token does not stay in use here.
        m_tokens.keepInMemory(std::nullopt);
    }
    // Reading the token for the server may ask the person to unlock the store once more.
    m_tokens.askStoreAgain();
    // Has to run before endStoredLogin and the removal below: both drop the cached user that
    // endSharedLogin compares the token's owner with.
    if (m_tokens.sharedTokenUnsettled()) {
        auto settling = endSharedLogin();
        co_await std::move(settling);
    }
    // Stays true when there is nothing in the store to end. A login held in memory over an older
    // pending logout does go in: tokenStored is false but the mark is set, so the older token is
    // tried again.
    bool ended = true;
    if (tokenStored || m_users.isLogoutPending()) {
        auto ending = endStoredLogin();
        ended = co_await std::move(ending);
    }
    // Needed even though endStoredLogin removes the user itself, as that call may have been
    // skipped or may have given up before reaching that step.
    try {
        auto removal = m_users.remove();
        co_await std::move(removal);
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while deleting cached user:" << error.what();
    }
    publish(AccountState::notLoggedIn(ended ? QString() : account_notices::tokenNotRemoved()));
}

// One try spans all steps, so a failure in any of them leaves the entry as it is and lets logout
// carry on.
QCoro::Task<> AuthRepositoryImpl::endSharedLogin()
{
    const std::optional<User> cached = m_users.read();
    try {
        auto reading = m_tokens.sharedToken();
        const std::optional<QString> shared = co_await std::move(reading);
        SharedTokenOwner owner;
        if (shared && cached) {
            auto asking = sharedTokenOwner(*shared);
            owner = co_await std::move(asking);
        }
        const bool ownLogin = cached && owner.isUser(*cached);
        if (ownLogin) {
            // The session is ended while the token is still at hand; the entry is removed
            // afterwards.
            auto ending = endSessionOf(*shared);
            co_await std::move(ending);
        }
        // With cached user 7, a token the server gives to user 7 is removed, and so is an expired
        // one. A token of user 9 is left, as is the entry when there was no cached user to ask
        // about.
        auto settling = ownLogin || owner.expired ? m_tokens.removeSharedToken() : m_tokens.leaveSharedToken();
        co_await std::move(settling);
    } catch (const std::exception &error) {
        // Not known now whose it is: a later start looks at it again.
        qCDebug(lcAccount) << "The shared auth token stays unsettled:" << error.what();
    }
}

QCoro::Task<AuthRepositoryImpl::SharedTokenOwner> AuthRepositoryImpl::sharedTokenOwner(QString token)
{
    SharedTokenOwner owner;
    try {
        auto asking = m_api.getAuthUserInfoOf(std::move(token));
        owner.user = co_await std::move(asking);
    } catch (const TokenExpiredServerApiError &) {
        // Expiry is an answer and is returned as one. Other failures pass through, so that a
        // caller does not mistake an unreachable server for a token that belongs to someone else.
        owner.expired = true;
    }
    co_return owner;
}

QCoro::Task<> AuthRepositoryImpl::endSessionOf(QString token)
{
    // The token goes from this folder whatever the server answers.
    try {
        auto request = m_api.logoutOf(std::move(token));
        co_await std::move(request);
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while logout:" << error.what();
    }
}

QCoro::Task<bool> AuthRepositoryImpl::endStoredLogin()
{
    std::optional<QString> token;
    try {
        auto reading = m_tokens.storedToken();
        token = co_await std::move(reading);
    } catch (const engine::PlatformException &error) {
        qCDebug(lcAccount) << "Error while reading the auth token to log out:" << error.what();
        // Returns before anything is deleted, so the token, the user and the mark are still there
        // for the next try.
        co_return false;
    }
    // An empty store is no failure: there is no session to end, and the cleanup below still runs.
    // This lets a second try finish one that had already deleted the token.
    if (token) {
        auto ending = endSessionOf(*token);
        co_await std::move(ending);
    }
    try {
        auto removal = m_tokens.deleteAuthToken();
        co_await std::move(removal);
        // However the logout was reached (cut short, or left to this start), it is whole only without the user.
        auto forgetting = m_users.removeUser();
        co_await std::move(forgetting);
        // The mark goes last. If the process ends after the token is deleted but before this, the
        // next start sees the mark, finds no token, removes the user and then clears it.
        auto unmarking = m_users.markLogoutPending(false);
        co_await std::move(unmarking);
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while deleting auth token:" << error.what();
        co_return false;
    }
    co_return true;
}

QCoro::Task<> AuthRepositoryImpl::endSessionKeptInMemory()
{
    // The flag alone is not enough, because login sets it before the user is saved and the login
    // is published.
    if (!m_tokenInMemory || !currentAuthState().isLoggedIn())
        co_return;
    try {
        auto request = m_api.logout();
        co_await std::move(request);
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while ending the session kept in memory:" << error.what();
    }
}

QCoro::Task<> AuthRepositoryImpl::forgetLogin()
{
    m_tokenInMemory = false;
    try {
        // Nothing is asked of the server, which has already called this token expired. The token
        // goes first, and if that fails the cached user is kept too.
        auto token = m_tokens.deleteAuthToken();
        co_await std::move(token);
        auto user = m_users.remove();
        co_await std::move(user);
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while deleting auth token:" << error.what();
    }
}

// Publishes no state, so a registered user still has to log in. Its result type has no value for a
// lost connection, which therefore comes out as internalError.
QCoro::Task<RegistrationResult> AuthRepositoryImpl::registration(QString email, QString password)
{
    try {
        auto request = m_api.signUp(std::move(email), std::move(password));
        switch (co_await std::move(request)) {
        case api::SignUpEventOut::verificationRequired:
            co_return RegistrationResult::verificationRequired;
        case api::SignUpEventOut::emailExist:
            co_return RegistrationResult::emailExists;
        case api::SignUpEventOut::weakPassword:
            co_return RegistrationResult::weakPassword;
        default:
            co_return RegistrationResult::internalError;
        }
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while registration:" << error.what();
    }
    co_return RegistrationResult::internalError;
}

QCoro::Task<VerifyEmailResult> AuthRepositoryImpl::verifyEmail(QString email, int code)
{
    try {
        auto request = m_api.verifyEmail(std::move(email), code);
        switch (co_await std::move(request)) {
        case api::VerifyEmailEventOut::success:
            co_return VerifyEmailResult::success;
        case api::VerifyEmailEventOut::incorrectCode:
            co_return VerifyEmailResult::incorrectCode;
        case api::VerifyEmailEventOut::userNotCreated:
            co_return VerifyEmailResult::userNotCreated;
        default:
            co_return VerifyEmailResult::internalError;
        }
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while verify email:" << error.what();
        // A request that got no reply becomes networkError, and other exceptions fall through to
        // internalError. The code requests below sort their failures the same way.
        if (isNetworkFailure(error))
            co_return VerifyEmailResult::networkError;
    }
    co_return VerifyEmailResult::internalError;
}

QCoro::Task<CodeRequestResult> AuthRepositoryImpl::restorePassword(QString email)
{
    try {
        auto request = m_api.restorePassword(std::move(email));
        switch ((co_await std::move(request)).response()) {
        case api::RestorePassword::StartEventOut::confirmEmailRequired:
            co_return CodeRequestResult::sent;
        case api::RestorePassword::StartEventOut::emailNotFound:
            co_return CodeRequestResult::emailNotFound;
        default:
            co_return CodeRequestResult::internalError;
        }
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while restore password:" << error.what();
        if (isNetworkFailure(error))
            co_return CodeRequestResult::networkError;
    }
    co_return CodeRequestResult::internalError;
}

QCoro::Task<ResetTokenResult> AuthRepositoryImpl::restorePasswordConfirmEmail(QString email, int code)
{
    try {
        auto request = m_api.restorePasswordConfirmEmail(std::move(email), code);
        // The reply is kept in a variable because two of its fields are needed: the response, and
        // on success the token that restorePasswordUpdatePass takes next.
        const api::RestorePassword::ConfirmEmailEventOut reply = co_await std::move(request);
        switch (reply.response()) {
        case api::RestorePassword::ConfirmEmailEventOut::newPasswordRequired:
            co_return QString::fromStdString(reply.token());
        case api::RestorePassword::ConfirmEmailEventOut::incorrectCode:
            co_return CodeCheckError::incorrectCode;
        default:
            co_return CodeCheckError::internalError;
        }
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while restore password confirm email:" << error.what();
        if (isNetworkFailure(error))
            co_return CodeCheckError::networkError;
    }
    co_return CodeCheckError::internalError;
}

QCoro::Task<std::optional<UpdatePasswordError>> AuthRepositoryImpl::restorePasswordUpdatePass(QString token,
                                                                                              QString password)
{
    try {
        auto request = m_api.restorePasswordSetNewPassword(std::move(token), std::move(password));
        switch ((co_await std::move(request)).response()) {
        case api::RestorePassword::SetNewPasswordEventOut::success:
            co_return std::nullopt;
        case api::RestorePassword::SetNewPasswordEventOut::weakPassword:
            co_return UpdatePasswordError::weakPassword;
        default:
            co_return UpdatePasswordError::internalError;
        }
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while restore password update pass:" << error.what();
        if (isNetworkFailure(error))
            co_return UpdatePasswordError::networkError;
    }
    co_return UpdatePasswordError::internalError;
}

QCoro::Task<CodeRequestResult> AuthRepositoryImpl::dropLoggedDevices(QString email)
{
    try {
        auto request = m_api.dropLoggedDevices(std::move(email));
        // One reply counts as sent, and any other falls through to internalError at the end. This
        // request does not report emailNotFound.
        if ((co_await std::move(request)).response() == api::DropAllLoggedDevices::StartEventOut::confirmEmailRequired)
            co_return CodeRequestResult::sent;
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while drop logged devices:" << error.what();
        if (isNetworkFailure(error))
            co_return CodeRequestResult::networkError;
    }
    co_return CodeRequestResult::internalError;
}

QCoro::Task<std::optional<CodeCheckError>> AuthRepositoryImpl::dropLoggedDevicesConfirm(QString email, int code)
{
    try {
        // The number carries no leading zeros, so code 42 is sent as "42" and not as "0042".
        auto request = m_api.dropLoggedDevicesConfirm(std::move(email), QString::number(code));
        switch ((co_await std::move(request)).response()) {
        case api::DropAllLoggedDevices::ConfirmEmailEventOut::success:
            co_return std::nullopt;
        case api::DropAllLoggedDevices::ConfirmEmailEventOut::incorrectCode:
            co_return CodeCheckError::incorrectCode;
        default:
            co_return CodeCheckError::internalError;
        }
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while drop logged devices confirm:" << error.what();
        if (isNetworkFailure(error))
            co_return CodeCheckError::networkError;
    }
    co_return CodeCheckError::internalError;
}

QCoro::Task<AccountRemovalResult> AuthRepositoryImpl::deleteAccount()
{
    try {
        auto request = m_api.deleteAccount();
        // No reply value is examined: the wait ending without an exception is what counts as
        // removed.
        co_await std::move(request);
        co_return AccountRemovalResult::removed;
    } catch (const std::exception &error) {
        qCDebug(lcAccount) << "Error while delete account:" << error.what();
        if (isNetworkFailure(error))
            co_return AccountRemovalResult::networkError;
    }
    co_return AccountRemovalResult::internalError;
}

} // namespace tavrimo

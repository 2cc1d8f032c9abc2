/*
 * Runs the account calls of the API client against the fake server: login, sign-up, password
 * recovery, dropping devices, token check, logout and removal. A test awaits a call, compares the
 * typed result, and in places also decodes the request that the server recorded. Multi-step flows
 * depend on order, because the backend keeps accounts and codes between calls; the codes a user
 * would get by mail are read straight from the backend.
 */
#include "data/api/server_api_errors.h"
#include "server_api_fixture.h"
#include "support/await.h"

namespace {

using namespace testing_support;
using namespace tavrimo;
namespace api = tavrimo::proto::api;

class ServerApiAccountTest : public ServerApiFixture {
protected:
    // Defaults to the canned account, so a test passes only what differs from it.
    LoginResult login(const char *email = kEmail, const char *password = kPassword)
    {
        return await(api->login(QString::fromUtf8(email), QString::fromUtf8(password)));
    }
};

TEST_F(ServerApiAccountTest, LoginSucceedsWithTheAccountTheServerReturns)
{
    const LoginResult result = login();
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(result));
    const auto &success = std::get<LoginResultSuccess>(result);
    EXPECT_FALSE(success.token.isEmpty());
    EXPECT_EQ(success.email, QString::fromLatin1(kEmail));
    EXPECT_EQ(success.userId, 42);

    // The newest request to this path is the login just made, so its body shows what the client
    // really sent.
    const api::LoginEvent sent = bodyOf<api::LoginEvent>(requestsTo("/login").constLast());
    EXPECT_EQ(sent.email(), kEmail);
    EXPECT_EQ(sent.password(), kPassword);
}

TEST_F(ServerApiAccountTest, LoginOutcomesOfTheCannedUsers)
{
    // The unknown address, the wrong password and the device limit each have their own result. The
    // last user shows that a reply the client can't place ends as unknownError.
    const struct {
        const char *email;
        const char *password;
        LoginResult expected;
    } cases[] = {
        {"nobody@example.ru", kPassword, LoginResultError{LoginResultErrorCode::incorrectEmail, {}}},
        {kEmail, "wrong", LoginResultError{LoginResultErrorCode::incorrectPassword, {}}},
        {"limit@example.ru", kPassword, LoginResultMaximumDevicesCountReached{3}},
        {"broken@example.ru", kPassword, LoginResultError{LoginResultErrorCode::unknownError, {}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(login(c.email, c.password), c.expected) << c.email;
}

TEST_F(ServerApiAccountTest, LoginFailuresBecomeErrorResults)
{
    // A user id without a token must not count as a login, so this reply is expected to give
    // unknownError.
    api::LoginEventOut noToken;
    noToken.set_userid(42);
    const struct {
        const char *name;
        FakeResponse response;
        LoginResult expected;
    } cases[] = {
        {"server error", apiError(500, "down"),
         LoginResultError{LoginResultErrorCode::internalError, QStringLiteral("Server api error: 500")}},
        {"expired", apiError(401), LoginResultError{LoginResultErrorCode::unknownError, {}}},
        {"garbage", garbageApiReply(), LoginResultError{LoginResultErrorCode::unknownError, {}}},
        {"success without token", apiReply(noToken), LoginResultError{LoginResultErrorCode::unknownError, {}}},
    };
    for (const auto &c : cases) {
        // The planned reply serves one request, and the login below uses it up, so a case can't
        // affect the one after it.
        backend.respondNext("/login", c.response);
        EXPECT_EQ(login(), c.expected) << c.name;
    }
}

TEST_F(ServerApiAccountTest, LoginWithoutNetworkIsUnknownError)
{
    // Port 1 of the loopback address is expected to have no listener, so the connection itself
    // fails and the five seconds are only an upper bound.
    const auto offline = makeApi(QStringLiteral("127.0.0.1:1"), std::chrono::seconds(5));
    EXPECT_EQ(await(offline->login(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword))),
              LoginResult(LoginResultError{LoginResultErrorCode::unknownError, {}}));
}

// The steps must stay in this order: a refused sign-up creates nothing to verify, and the accepted
// one issues the code that the later steps need.
TEST_F(ServerApiAccountTest, RegistrationAndVerificationWithANumericCode)
{
    const QString email = QStringLiteral("new@example.ru");
    EXPECT_EQ(await(api->signUp(email, QStringLiteral("123"))), api::SignUpEventOut::weakPassword);
    EXPECT_EQ(await(api->signUp(QString::fromLatin1(kEmail), QStringLiteral("long-enough"))),
              api::SignUpEventOut::emailExist);
    EXPECT_EQ(await(api->signUp(email, QStringLiteral("long-enough"))), api::SignUpEventOut::verificationRequired);

    // This address never signed up, so the answer is userNotCreated whatever the code is.
    EXPECT_EQ(await(api->verifyEmail(QStringLiteral("other@example.ru"), 1)), api::VerifyEmailEventOut::userNotCreated);
    EXPECT_EQ(await(api->verifyEmail(email, 1)), api::VerifyEmailEventOut::incorrectCode);
    // The backend keeps the code as text while verifyEmail takes a number, hence the conversion.
    const int code = backend.accounts().lastCode(email).toInt();
    EXPECT_EQ(await(api->verifyEmail(email, code)), api::VerifyEmailEventOut::success);
    EXPECT_EQ(bodyOf<api::VerifyEmailEvent>(requestsTo("/verify").constLast()).code(), code);
    // The new account can log in only with the password of the accepted sign-up, not with the
    // refused "123".
    EXPECT_TRUE(std::holds_alternative<LoginResultSuccess>(login("new@example.ru", "long-enough")));
}

TEST_F(ServerApiAccountTest, PasswordRecoverySendsTheCodeAsDecimalText)
{
    const QString email = QString::fromLatin1(kEmail);
    QStringList sent;
    // The hook writes to a local list through a reference, so it must not be called after this
    // test body ends.
    backend.accounts().codeSent = [&sent](const QString &to, const QString &code) { sent << to + ": " + code; };
    EXPECT_EQ(await(api->restorePassword(QStringLiteral("nobody@example.ru"))).response(),
              api::RestorePassword::StartEventOut::emailNotFound);
    EXPECT_EQ(await(api->restorePassword(email)).response(), api::RestorePassword::StartEventOut::confirmEmailRequired);
    // What the fake server program prints for a manual run.
    EXPECT_EQ(sent, QStringList{email + ": " + backend.accounts().lastCode(email)});

    EXPECT_EQ(await(api->restorePasswordConfirmEmail(email, 1)).response(),
              api::RestorePassword::ConfirmEmailEventOut::incorrectCode);
    const int code = backend.accounts().lastCode(email).toInt();
    const auto confirmed = await(api->restorePasswordConfirmEmail(email, code));
    ASSERT_EQ(confirmed.response(), api::RestorePassword::ConfirmEmailEventOut::newPasswordRequired);
    // Here the code field is text, unlike the number in email verification: 123456 has to arrive
    // as "123456".
    EXPECT_EQ(
        bodyOf<api::RestorePassword::ConfirmEmailEvent>(requestsTo("/restorePassword/confirmEmail").constLast()).code(),
        std::to_string(code));

    // The confirmation step hands out this token, and both password attempts use it, so a refusal
    // for a weak password must not use it up.
    const QString resetToken = QString::fromStdString(confirmed.token());
    EXPECT_EQ(await(api->restorePasswordSetNewPassword(resetToken, QStringLiteral("123"))).response(),
              api::RestorePassword::SetNewPasswordEventOut::weakPassword);
    EXPECT_EQ(await(api->restorePasswordSetNewPassword(resetToken, QStringLiteral("brand-new"))).response(),
              api::RestorePassword::SetNewPasswordEventOut::success);
    EXPECT_TRUE(std::holds_alternative<LoginResultSuccess>(login(kEmail, "brand-new")));
}

TEST_F(ServerApiAccountTest, DroppingLoggedDevicesFreesTheDeviceLimit)
{
    const char *limited = "limit@example.ru";
    const QString email = QString::fromLatin1(limited);
    // Proves that the limit is in force first; without this the successful login at the end would
    // show nothing.
    ASSERT_TRUE(std::holds_alternative<LoginResultMaximumDevicesCountReached>(login(limited)));

    // An unknown address gives internalError here, whereas password recovery has a separate
    // emailNotFound.
    EXPECT_EQ(await(api->dropLoggedDevices(QStringLiteral("nobody@example.ru"))).response(),
              api::DropAllLoggedDevices::StartEventOut::internalError);
    EXPECT_EQ(await(api->dropLoggedDevices(email)).response(),
              api::DropAllLoggedDevices::StartEventOut::confirmEmailRequired);
    EXPECT_EQ(await(api->dropLoggedDevicesConfirm(email, QStringLiteral("000000"))).response(),
              api::DropAllLoggedDevices::ConfirmEmailEventOut::incorrectCode);
    // The code is passed on as the text the backend holds, with no conversion to a number.
    EXPECT_EQ(await(api->dropLoggedDevicesConfirm(email, backend.accounts().lastCode(email))).response(),
              api::DropAllLoggedDevices::ConfirmEmailEventOut::success);

    EXPECT_TRUE(std::holds_alternative<LoginResultSuccess>(login(limited)));
}

TEST_F(ServerApiAccountTest, CheckTokenLogoutAndAccountRemoval)
{
    // If the login failed, std::get throws std::bad_variant_access and the test ends here.
    const auto loggedIn = std::get<LoginResultSuccess>(login());
    // The login result isn't stored by this test's login call, and the authenticated calls below
    // take their token from this store.
    await(tokens.saveAuthToken(loggedIn.token));
    EXPECT_EQ(await(api->getAuthUserInfo()), (User{42, QString::fromLatin1(kEmail)}));

    await(api->logout());
    // An expired token, not a missing one, is expected: the old token is still sent and the server
    // refuses it. With no token the client would throw NotAuthorizedServerApiError.
    EXPECT_THROW(await(api->getAuthUserInfo()), TokenExpiredServerApiError);

    // Logout made the first token useless, so removing the account needs a fresh login and a newly
    // stored token.
    const auto again = std::get<LoginResultSuccess>(login());
    await(tokens.saveAuthToken(again.token));
    await(api->deleteAccount());
    EXPECT_FALSE(backend.accounts().find(QString::fromLatin1(kEmail)));
}

} // namespace

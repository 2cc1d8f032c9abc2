/*
 * Gives each of three code screens its own request and its own way on. Verifying an e-mail and
 * dropping devices log in after the code is accepted and choose the next page by how the login
 * went; password recovery passes the received token to the new-password page. Each send() returns
 * an error for the base class to show, or none once it is done. It may outlive the page it began
 * on, so after a wait it works from local copies and a QPointer.
 */
#include "account/screens/code_entry_screens.h"
#include "account/screens/account_navigation.h"

#include <QPointer>

namespace tavrimo {

namespace {

// The code was taken, now the login: whether it worked, or nothing when the page went away meanwhile.
QCoro::Task<std::optional<bool>> loginAfterCode(QPointer<CodeEntryCubit> self, AuthRepository &account, QString email,
                                                QString password)
{
    auto request = account.login(std::move(email), std::move(password));
    const LoginResult result = co_await std::move(request);
    // A page closed during the login gives neither true nor false, so the caller does not
    // navigate.
    if (!self || self->isClosed())
        co_return std::nullopt;
    // Why a login failed is dropped here; the callers branch only on whether it worked.
    co_return std::holds_alternative<LoginResultSuccess>(result);
}

} // namespace

// Passes no timers to the base, so this screen offers no resend and does not override
// requestCode().
VerifyEmailCubit::VerifyEmailCubit(QString email, QString password, AuthRepository &account,
                                   AccountNavigation &navigation, QObject *parent)
    : CodeEntryCubit(std::move(email), account, navigation, nullptr, parent),
      m_password(std::move(password))
{
}

QCoro::Task<std::optional<CodeCheckError>> VerifyEmailCubit::send(int code)
{
    // Copied before the first wait: the page and its members may be gone when the answer comes.
    // The two references are not owned and must outlive the whole request.
    QPointer<CodeEntryCubit> self(this);
    AuthRepository &account = m_account;
    AccountNavigation &navigation = m_navigation;
    const QString email = m_email;
    const QString password = m_password;
    auto request = account.verifyEmail(email, code);
    switch (co_await std::move(request)) {
    case VerifyEmailResult::success:
        break;
    // An account that was not created is shown as a wrong code.
    case VerifyEmailResult::incorrectCode:
    case VerifyEmailResult::userNotCreated:
        co_return CodeCheckError::incorrectCode;
    case VerifyEmailResult::internalError:
        co_return CodeCheckError::internalError;
    case VerifyEmailResult::networkError:
        co_return CodeCheckError::networkError;
    }
    auto login = loginAfterCode(self, account, email, password);
    const std::optional<bool> loggedIn = co_await std::move(login);
    // An empty optional equals neither true nor false, so a closed page leads nowhere; a plain if
    // (loggedIn) would also hold for a failed login.
    if (loggedIn == true)
        navigation.finishLogin();
    else if (loggedIn == false)
        navigation.loginAfterRegistration(email);
    co_return std::nullopt;
}

ForgotPasswordConfirmEmailCubit::ForgotPasswordConfirmEmailCubit(QString email, AuthRepository &account,
                                                                 AccountNavigation &navigation, TimerSource &timers,
                                                                 QObject *parent)
    : CodeEntryCubit(std::move(email), account, navigation, &timers, parent)
{
}

QCoro::Task<std::optional<CodeCheckError>> ForgotPasswordConfirmEmailCubit::send(int code)
{
    QPointer<CodeEntryCubit> self(this);
    AccountNavigation &navigation = m_navigation;
    const QString email = m_email;
    auto request = m_account.restorePasswordConfirmEmail(email, code);
    const ResetTokenResult result = co_await std::move(request);
    if (const auto *error = std::get_if<CodeCheckError>(&result))
        co_return *error;
    // A token that arrives after the page closed is dropped, so no new page opens for it.
    if (self && !self->isClosed())
        navigation.openNewPassword(email, std::get<QString>(result));
    co_return std::nullopt;
}

QCoro::Task<CodeRequestResult> ForgotPasswordConfirmEmailCubit::requestCode()
{
    return m_account.restorePassword(m_email);
}

DropLoggedDevicesCubit::DropLoggedDevicesCubit(QString email, QString password, AuthRepository &account,
                                               AccountNavigation &navigation, TimerSource &timers, QObject *parent)
    : CodeEntryCubit(std::move(email), account, navigation, &timers, parent),
      m_password(std::move(password))
{
}

QCoro::Task<std::optional<CodeCheckError>> DropLoggedDevicesCubit::send(int code)
{
    QPointer<CodeEntryCubit> self(this);
    AuthRepository &account = m_account;
    AccountNavigation &navigation = m_navigation;
    const QString email = m_email;
    const QString password = m_password;
    auto request = account.dropLoggedDevicesConfirm(email, code);
    // An error ends the step before the login; none means the code was accepted.
    if (const std::optional<CodeCheckError> error = co_await std::move(request))
        co_return error;
    auto login = loginAfterCode(self, account, email, password);
    const std::optional<bool> loggedIn = co_await std::move(login);
    if (loggedIn == true)
        navigation.finishLogin();
    else if (loggedIn == false)
        navigation.returnToLogin();
    co_return std::nullopt;
}

// Repeats the request with the e-mail alone; the code the user then enters goes to
// dropLoggedDevicesConfirm().
QCoro::Task<CodeRequestResult> DropLoggedDevicesCubit::requestCode()
{
    return m_account.dropLoggedDevices(m_email);
}

} // namespace tavrimo

#include "moc_code_entry_screens.cpp"

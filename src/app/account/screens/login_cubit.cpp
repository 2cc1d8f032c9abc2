/*
 * Runs the login, the reset of other devices and the start of password recovery on top of the
 * shared credentials form. Each flow sets loading, awaits one request, drops the outcome if the
 * page has gone, clears loading, and then either navigates or writes the error into the form. A
 * login refused for the device limit continues into the reset offer within the same coroutine
 * chain.
 */
#include "account/screens/login_cubit.h"

#include "account/screens/account_input_rules.h"
#include "account/screens/account_navigation.h"
#include "account/screens/account_texts.h"
#include "common/async/run_detached.h"

#include <QPointer>

namespace tavrimo {

namespace {

// The page went away while the request ran: its outcome is dropped.
bool gone(const QPointer<LoginCubit> &self)
{
    // The null check comes first: isClosed() can be called only on a cubit that still exists.
    return !self || self->isClosed();
}

} // namespace

LoginCubit::LoginCubit(AuthRepository &account, AccountNavigation &navigation, QString registeredEmail, QObject *parent)
    : CredentialsFormCubit(account, navigation, parent),
      m_initialEmail(std::move(registeredEmail))
{
    // Goes through the form as if the user had typed the address, so the form's own rules apply to
    // it.
    if (!m_initialEmail.isEmpty())
        change([&](CredentialsFormState &next) { next.form.changeEmail(m_initialEmail); });
}

QString LoginCubit::notice() const
{
    // A prefilled address means the page follows a registration, so the same field decides whether
    // the notice shows.
    return m_initialEmail.isEmpty() ? QString() : account_texts::createdButNotLoggedIn();
}

void LoginCubit::onLoginButtonTap()
{
    if (buttonEnabled())
        runDetached(login(), QStringLiteral("login"));
}

void LoginCubit::onForgotPasswordTap()
{
    // Doesn't ask for buttonEnabled(), because recovery needs no password; only a running request
    // blocks it.
    if (!isLoading())
        runDetached(forgotPassword(), QStringLiteral("password recovery request"));
}

QCoro::Task<> LoginCubit::login()
{
    QPointer<LoginCubit> self(this);
    setLoading(true);
    auto request = m_account.login(state().form.email, state().form.password);
    const LoginResult result = co_await std::move(request);
    if (gone(self))
        co_return;
    // Cleared before the outcome is handled, so the form is usable again while the device question
    // is open.
    setLoading(false);
    if (std::holds_alternative<LoginResultSuccess>(result)) {
        m_navigation.finishLogin();
    } else if (const auto *error = std::get_if<LoginResultError>(&result)) {
        change([&](CredentialsFormState &next) {
            // Refusals are tied to the field at fault; the two general failures are reported for
            // the request as a whole and blame neither field.
            switch (error->errorCode) {
            case LoginResultErrorCode::incorrectEmail:
                next.form.rejectEmail(QStringLiteral("Данный почтовый адрес не найден в базе"));
                break;
            case LoginResultErrorCode::incorrectPassword:
                next.form.rejectPassword(QStringLiteral("Неверный пароль"));
                break;
            case LoginResultErrorCode::unknownError:
            case LoginResultErrorCode::internalError:
                next.form.failRequest(account_texts::tryLater());
                break;
            }
        });
    } else {
        // The only alternative left after success and error, so std::get can't throw here.
        auto offering = offerDevicesReset(std::get<LoginResultMaximumDevicesCountReached>(result).maximumCount);
        co_await std::move(offering);
    }
}

QCoro::Task<> LoginCubit::offerDevicesReset(int maximumCount)
{
    QPointer<LoginCubit> self(this);
    auto asking = m_navigation.confirmDevicesReset(maximumCount);
    const bool reset = co_await std::move(asking);
    // A refusal leaves the form as it was, with no message.
    if (!reset || gone(self))
        co_return;
    // Copied after the answer and before the request: the code is asked for and the next page is
    // opened with the same e-mail and password, whatever is typed meanwhile.
    const CredentialsForm form = state().form;
    // login() has already cleared the flag, so this second request sets its own.
    setLoading(true);
    auto request = m_account.dropLoggedDevices(form.email);
    const CodeRequestResult result = co_await std::move(request);
    if (gone(self))
        co_return;
    setLoading(false);
    if (result == CodeRequestResult::sent)
        m_navigation.openDropLoggedDevices(form.email, form.password);
    else
        showCodeRequestError(result);
}

QCoro::Task<> LoginCubit::forgotPassword()
{
    const QString email = state().form.email;
    // Checked before loading is set, so a bad address costs no request. An empty one gets its own
    // text, asking for an e-mail instead of calling it invalid.
    if (email.isEmpty() || !account_rules::isValidEmail(email)) {
        change([&](CredentialsFormState &next) {
            next.form.rejectEmail(email.isEmpty() ? QStringLiteral("Введите email") : account_texts::invalidEmail());
        });
        co_return;
    }
    QPointer<LoginCubit> self(this);
    setLoading(true);
    auto request = m_account.restorePassword(email);
    const CodeRequestResult result = co_await std::move(request);
    if (gone(self))
        co_return;
    setLoading(false);
    if (result == CodeRequestResult::sent)
        m_navigation.openPasswordRecovery(email);
    else
        showCodeRequestError(result);
}

// Shared by recovery and the device reset, which both ask the server to send a code and get the
// same kinds of result.
void LoginCubit::showCodeRequestError(CodeRequestResult result)
{
    const QString message = account_texts::codeRequestError(result);
    change([&](CredentialsFormState &next) {
        if (result == CodeRequestResult::emailNotFound)
            next.form.rejectEmail(message);
        else
            next.form.failRequest(message);
    });
}

} // namespace tavrimo

#include "moc_login_cubit.cpp"

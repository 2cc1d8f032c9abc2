/*
 * Sets a new password with the recovery token and then logs in with it. Typing only updates the
 * stored password and the button; a tap starts submit(), which makes the two requests one after
 * the other. Either failure ends in fail(), which shows a message and blocks the button until the
 * field reports a valid password again.
 */
#include "account/screens/forgot_password_update_pass_cubit.h"

#include "account/data/auth_repository.h"
#include "account/screens/account_input_rules.h"
#include "account/screens/account_navigation.h"
#include "common/async/run_detached.h"

#include <QPointer>

namespace tavrimo {

namespace {

// The internal error leaves the switch and shares the general text at the end, which also covers a
// value outside the listed ones.
QString updateErrorText(UpdatePasswordError error)
{
    switch (error) {
    case UpdatePasswordError::weakPassword:
        return QStringLiteral("Пароль слишком простой");
    case UpdatePasswordError::networkError:
        return QStringLiteral("Ошибка при подключении к серверу");
    case UpdatePasswordError::internalError:
        break;
    }
    return QStringLiteral("Ошибка при смене пароля, попробуйте позже");
}

} // namespace

ForgotPasswordUpdatePassCubit::ForgotPasswordUpdatePassCubit(QString email, QString token, AuthRepository &account,
                                                             AccountNavigation &navigation, QObject *parent)
    : StateHolder(ForgotPasswordUpdatePassState{}, parent),
      m_email(std::move(email)),
      m_token(std::move(token)),
      m_account(account),
      m_navigation(navigation)
{
}

void ForgotPasswordUpdatePassCubit::onPasswordChanged(const QString &text)
{
    // Kept beside the state, since the page never reads it back; submit() takes it from here.
    m_password = text;
    change([&](ForgotPasswordUpdatePassState &next) {
        next.isSubmitButtonEnabled = account_rules::isValidPassword(text);
    });
}

void ForgotPasswordUpdatePassCubit::onPasswordSubmitted(const QString &text)
{
    m_password = text;
    change([&](ForgotPasswordUpdatePassState &next) {
        next.isSubmitButtonEnabled = account_rules::isValidPassword(text);
        // Leaving an empty field clears the old error. With text in the field the message stays,
        // and editing alone doesn't remove it either.
        if (text.isEmpty())
            next.passwordError.reset();
    });
}

void ForgotPasswordUpdatePassCubit::onSubmitTap()
{
    // submitEnabled() is false while loading, so a second tap can't start a parallel submit.
    if (submitEnabled())
        runDetached(submit(), QStringLiteral("setting a new password"));
}

void ForgotPasswordUpdatePassCubit::fail(const QString &message)
{
    change([&](ForgotPasswordUpdatePassState &next) {
        next.passwordError = message;
        next.isLoading = false;
        // The same password would most likely fail again, so the button waits for the next change
        // or exit of the field.
        next.isSubmitButtonEnabled = false;
    });
}

QCoro::Task<> ForgotPasswordUpdatePassCubit::submit()
{
    QPointer<ForgotPasswordUpdatePassCubit> self(this);
    // Copied so that the password set and the one used for the login are the same, even if the
    // field is edited between the two requests.
    const QString password = m_password;
    change([](ForgotPasswordUpdatePassState &next) { next.isLoading = true; });
    auto updating = m_account.restorePasswordUpdatePass(m_token, password);
    const std::optional<UpdatePasswordError> error = co_await std::move(updating);
    // Checked after each wait and before any member is used: the cubit may have been destroyed or
    // closed meanwhile.
    if (!self || self->isClosed())
        co_return;
    if (error) {
        fail(updateErrorText(*error));
        co_return;
    }
    auto login = m_account.login(m_email, password);
    const LoginResult result = co_await std::move(login);
    if (!self || self->isClosed())
        co_return;
    if (std::holds_alternative<LoginResultSuccess>(result)) {
        // Loading ends before the navigation call, so no state is emitted after the page has been
        // told to leave.
        change([](ForgotPasswordUpdatePassState &next) { next.isLoading = false; });
        m_navigation.finishLogin();
    } else {
        // The device limit too: the password is changed, the login screen offers the reset.
        fail(QStringLiteral("Ошибка при авторизации после смены пароля, попробуйте позже"));
    }
}

} // namespace tavrimo

#include "moc_forgot_password_update_pass_cubit.cpp"

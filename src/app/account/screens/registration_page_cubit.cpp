/*
 * Sends the registration and leads on to the e-mail check. The form's edits and the button rule
 * come from the base class; this class adds the request and turns each result into a state. The
 * links to the login, the terms and the privacy policy go straight to navigation and leave the
 * form untouched.
 */
#include "account/screens/registration_page_cubit.h"

#include "account/screens/account_navigation.h"
#include "account/screens/account_texts.h"
#include "common/async/run_detached.h"

#include <QPointer>

namespace tavrimo {

RegistrationPageCubit::RegistrationPageCubit(AuthRepository &account, AccountNavigation &navigation, QObject *parent)
    : CredentialsFormCubit(account, navigation, parent)
{
}

void RegistrationPageCubit::onRegisterButtonTap()
{
    // False while a request runs, so a double tap can't register twice.
    if (buttonEnabled())
        runDetached(registerAccount(), QStringLiteral("registration"));
}

void RegistrationPageCubit::onSignInOpen()
{
    m_navigation.openLogin();
}

void RegistrationPageCubit::onTermsOfUseTap()
{
    m_navigation.openTermsOfUse();
}

void RegistrationPageCubit::onPrivacyPolicyTap()
{
    m_navigation.openPrivacyPolicy();
}

QCoro::Task<> RegistrationPageCubit::registerAccount()
{
    QPointer<RegistrationPageCubit> self(this);
    // A snapshot: the verification page must get the credentials that were sent, not ones edited
    // while waiting.
    const CredentialsForm form = state().form;
    setLoading(true);
    auto request = m_account.registration(form.email, form.password);
    const RegistrationResult result = co_await std::move(request);
    if (!self || self->isClosed())
        co_return;
    // Loading and the outcome change in one emission, so the page never shows an enabled button
    // before its error.
    change([&](CredentialsFormState &next) {
        next.isLoading = false;
        switch (result) {
        case RegistrationResult::verificationRequired:
            // Keeps the button off once the account has been accepted, though loading has ended,
            // so the same form isn't sent again.
            next.form.buttonEnabled = false;
            break;
        case RegistrationResult::emailExists:
            next.form.rejectEmail(QStringLiteral("Такой email уже используется"));
            break;
        case RegistrationResult::weakPassword:
            next.form.rejectPassword(QStringLiteral("Пароль слишком простой"));
            break;
        case RegistrationResult::internalError:
            next.form.failRequest(QStringLiteral("Ошибка, попробуйте позже"));
            break;
        }
    });
    // Navigation follows the emission, so the form is already settled when the next page opens.
    if (result == RegistrationResult::verificationRequired)
        m_navigation.openVerifyEmail(form.email, form.password);
}

} // namespace tavrimo

#include "moc_registration_page_cubit.cpp"

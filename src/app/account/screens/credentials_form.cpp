#include "account/screens/credentials_form.h"

#include "account/screens/account_input_rules.h"
#include "account/screens/account_texts.h"

namespace tavrimo {

// An error judged the text as it was when the field was left or sent: an edit makes it stale.
void CredentialsForm::changeEmail(const QString &text)
{
    email = text;
    failure.reset();
    emailError.reset();
    reevaluateButton();
}

void CredentialsForm::changePassword(const QString &text)
{
    password = text;
    failure.reset();
    passwordError.reset();
    reevaluateButton();
}

void CredentialsForm::reevaluateButton()
{
    buttonEnabled = account_rules::isValidEmail(email) && account_rules::isValidPassword(password);
}

void CredentialsForm::leaveEmail(const QString &text)
{
    if (text.isEmpty()) {
        emailError.reset();
        buttonEnabled = false;
    } else if (!account_rules::isValidEmail(text)) {
        rejectEmail(account_texts::invalidEmail());
    } else {
        emailError.reset();
        // A password not yet left is judged too, so a short one never enables the button.
        buttonEnabled = account_rules::isValidPassword(password) && !passwordError;
    }
}

void CredentialsForm::leavePassword(const QString &text)
{
    if (text.isEmpty()) {
        passwordError.reset();
        buttonEnabled = false;
    } else if (!account_rules::isValidPassword(text)) {
        rejectPassword(account_texts::shortPassword());
    } else {
        passwordError.reset();
        buttonEnabled = account_rules::isValidEmail(email) && !emailError;
    }
}

void CredentialsForm::rejectEmail(const QString &message)
{
    failure.reset();
    emailError = message;
    buttonEnabled = false;
}

void CredentialsForm::rejectPassword(const QString &message)
{
    failure.reset();
    passwordError = message;
    buttonEnabled = false;
}

void CredentialsForm::failRequest(const QString &message)
{
    failure = message;
}

} // namespace tavrimo

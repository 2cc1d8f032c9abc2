#pragma once

#include <QString>
#include <optional>

namespace tavrimo {

// The e-mail and password fields of the login and registration screens: the button follows every
// change; a field's error text appears when the field is left or the server refuses it, and goes
// with the next edit of that field.
struct CredentialsForm {
    QString email;
    QString password;
    std::optional<QString> emailError;
    std::optional<QString> passwordError;
    // Why the last request went unanswered; shown under the e-mail, it never holds the button.
    std::optional<QString> failure;
    bool buttonEnabled = false;

    bool operator==(const CredentialsForm &) const = default;

    void changeEmail(const QString &text);
    void changePassword(const QString &text);
    void leaveEmail(const QString &text);
    void leavePassword(const QString &text);
    // A refused request: the message goes to its field and the button waits for an edit.
    void rejectEmail(const QString &message);
    void rejectPassword(const QString &message);
    // A request that failed on the way or on the server: the same form may be sent again.
    void failRequest(const QString &message);

private:
    void reevaluateButton();
};

} // namespace tavrimo

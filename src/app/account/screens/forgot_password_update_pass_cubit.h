/*
 * Declares the state and the cubit of the page that takes a new password. The e-mail and token are
 * fixed at construction, while the password follows the field. The page sees only the error, the
 * button and the loading flag.
 */
#pragma once

#include "common/state/state_holder.h"

#include <QCoroTask>
#include <QtQmlIntegration>
#include <optional>

namespace tavrimo {

class AccountNavigation;
class AuthRepository;

struct ForgotPasswordUpdatePassState {
    static constexpr const char *kind = "password";
    std::optional<QString> passwordError;
    // Says only whether the password may be sent; loading is added in submitEnabled(), so neither
    // flag overwrites the other.
    bool isSubmitButtonEnabled = false;
    bool isLoading = false;
    bool operator==(const ForgotPasswordUpdatePassState &) const = default;
};

// The new password after a recovery code, then the login with it.
class ForgotPasswordUpdatePassCubit : public TAVRIMO_STATE_HOLDER(StateHolder<ForgotPasswordUpdatePassState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY stateChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
public:
    ForgotPasswordUpdatePassCubit(QString email, QString token, AuthRepository &account, AccountNavigation &navigation,
                                  QObject *parent = nullptr);

    // No error reads as an empty string, which is how the page sees an unset optional.
    QString passwordError() const { return state().passwordError.value_or(QString()); }
    bool submitEnabled() const { return state().isSubmitButtonEnabled && !state().isLoading; }
    bool isLoading() const { return state().isLoading; }

    Q_INVOKABLE void onPasswordChanged(const QString &text);
    Q_INVOKABLE void onPasswordSubmitted(const QString &text);
    Q_INVOKABLE void onSubmitTap();

    // Expects a password that was already checked: the guard is in onSubmitTap(), not here.
    QCoro::Task<> submit();

private:
    // Publishes an edited copy in one emission, so fail() can change the message and both flags
    // without the page seeing a state in between.
    template <typename Change>
    void change(Change &&apply)
    {
        ForgotPasswordUpdatePassState next = state();
        apply(next);
        emitState(std::move(next));
    }
    void fail(const QString &message);

    const QString m_email;
    const QString m_token;
    AuthRepository &m_account;
    AccountNavigation &m_navigation;
    // The field's latest text, stored even when it is not valid.
    QString m_password;
};

} // namespace tavrimo

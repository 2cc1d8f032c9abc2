/*
 * Holds the state shared by the screens that ask for an e-mail and a password. Slots called from
 * QML go through change(), which publishes a new state, and the properties are computed from that
 * state on each read. Derived cubits add the requests and switch loading on and off around them.
 */
#pragma once

#include "account/screens/credentials_form.h"
#include "common/state/state_holder.h"

#include <QtQmlIntegration>

namespace tavrimo {

class AccountNavigation;
class AuthRepository;

struct CredentialsFormState {
    static constexpr const char *kind = "form";
    CredentialsForm form;
    bool isLoading = false;
    bool operator==(const CredentialsFormState &) const = default;
};

// The e-mail and password form of the login and registration screens.
class CredentialsFormCubit : public TAVRIMO_STATE_HOLDER(StateHolder<CredentialsFormState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
    Q_PROPERTY(QString emailError READ emailError NOTIFY stateChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY stateChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
public:
    // The latest outcome shows: a failure after a refusal replaces its message.
    QString emailError() const { return state().form.failure.value_or(state().form.emailError.value_or(QString())); }
    QString passwordError() const { return state().form.passwordError.value_or(QString()); }
    // The form's own verdict and the loading flag stay separate, so when loading ends the button
    // returns to whatever the form allows, with nothing to restore.
    bool buttonEnabled() const { return state().form.buttonEnabled && !state().isLoading; }
    bool isLoading() const { return state().isLoading; }

    Q_INVOKABLE void onEmailChanged(const QString &text);
    Q_INVOKABLE void onPasswordChanged(const QString &text);
    // The field was left.
    Q_INVOKABLE void onEmailSubmitted(const QString &text);
    Q_INVOKABLE void onPasswordSubmitted(const QString &text);

protected:
    CredentialsFormCubit(AuthRepository &account, AccountNavigation &navigation, QObject *parent);

    // Edits a copy and emits it once, so several fields set in one call reach the page together.
    // Until emitState() runs, state() still gives the old values.
    template <typename Change>
    void change(Change &&apply)
    {
        CredentialsFormState next = state();
        apply(next);
        emitState(std::move(next));
    }
    void setLoading(bool loading);

    // Held by reference: the repository and the navigation must outlive the cubit.
    AuthRepository &m_account;
    AccountNavigation &m_navigation;
};

} // namespace tavrimo

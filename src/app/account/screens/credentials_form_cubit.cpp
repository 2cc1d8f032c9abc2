/*
 * Turns each edit, field exit and loading switch into a new state by running one CredentialsForm
 * operation on a copy of the current one. No request is sent here: the login and registration
 * cubits do that through the repository and navigation references kept by this base.
 */
#include "account/screens/credentials_form_cubit.h"

namespace tavrimo {

CredentialsFormCubit::CredentialsFormCubit(AuthRepository &account, AccountNavigation &navigation, QObject *parent)
    : StateHolder(CredentialsFormState{}, parent),
      m_account(account),
      m_navigation(navigation)
{
}

void CredentialsFormCubit::onEmailChanged(const QString &text)
{
    change([&](CredentialsFormState &next) { next.form.changeEmail(text); });
}

void CredentialsFormCubit::onPasswordChanged(const QString &text)
{
    change([&](CredentialsFormState &next) { next.form.changePassword(text); });
}

// Hands over the text again on leaving the field, so the form judges what the field holds now.
void CredentialsFormCubit::onEmailSubmitted(const QString &text)
{
    change([&](CredentialsFormState &next) { next.form.leaveEmail(text); });
}

void CredentialsFormCubit::onPasswordSubmitted(const QString &text)
{
    change([&](CredentialsFormState &next) { next.form.leavePassword(text); });
}

void CredentialsFormCubit::setLoading(bool loading)
{
    change([&](CredentialsFormState &next) { next.isLoading = loading; });
}

} // namespace tavrimo

#include "moc_credentials_form_cubit.cpp"

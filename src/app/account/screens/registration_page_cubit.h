#pragma once

#include "account/screens/credentials_form_cubit.h"

#include <QCoroTask>

namespace tavrimo {

// Creates an account; the server then mails a code, which the verification screen takes.
// The base is named in full: the QML tools do not look names up in the namespace.
class RegistrationPageCubit : public tavrimo::CredentialsFormCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
public:
    RegistrationPageCubit(AuthRepository &account, AccountNavigation &navigation, QObject *parent = nullptr);

    Q_INVOKABLE void onRegisterButtonTap();
    Q_INVOKABLE void onSignInOpen();
    Q_INVOKABLE void onTermsOfUseTap();
    Q_INVOKABLE void onPrivacyPolicyTap();

    QCoro::Task<> registerAccount();
};

} // namespace tavrimo

#pragma once

#include "account/data/auth_repository.h"
#include "account/screens/credentials_form_cubit.h"

#include <QCoroTask>

namespace tavrimo {

// Signs in; on the device limit offers the reset of the other devices; starts password recovery.
// The base is named in full: the QML tools do not look names up in the namespace.
class LoginCubit : public tavrimo::CredentialsFormCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
    // The e-mail the form starts with; empty for a blank form.
    Q_PROPERTY(QString initialEmail READ initialEmail CONSTANT)
    // Why the page opened; empty when the user opened it.
    Q_PROPERTY(QString notice READ notice CONSTANT)
public:
    // `registeredEmail`: the account just created, whose login after the verification did not work.
    LoginCubit(AuthRepository &account, AccountNavigation &navigation, QString registeredEmail = {},
               QObject *parent = nullptr);

    QString initialEmail() const { return m_initialEmail; }
    QString notice() const;

    Q_INVOKABLE void onLoginButtonTap();
    Q_INVOKABLE void onForgotPasswordTap();

    QCoro::Task<> login();
    QCoro::Task<> forgotPassword();

private:
    QCoro::Task<> offerDevicesReset(int maximumCount);
    const QString m_initialEmail;
    // An unknown address waits for an edit; a failure lets the same form be sent again.
    void showCodeRequestError(CodeRequestResult result);
};

} // namespace tavrimo

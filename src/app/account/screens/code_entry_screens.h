#pragma once

#include "account/screens/code_entry_cubit.h"

namespace tavrimo {

// The code that confirms a new account's e-mail; a correct one logs the new account in.
// The base is named in full: the QML tools do not look names up in the namespace.
class VerifyEmailCubit : public tavrimo::CodeEntryCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
public:
    VerifyEmailCubit(QString email, QString password, AuthRepository &account, AccountNavigation &navigation,
                     QObject *parent = nullptr);

protected:
    QCoro::Task<std::optional<CodeCheckError>> send(int code) override;

private:
    const QString m_password;
};

// The code step of password recovery: a correct code gives the token for a new password.
// The base is named in full: the QML tools do not look names up in the namespace.
class ForgotPasswordConfirmEmailCubit : public tavrimo::CodeEntryCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
public:
    ForgotPasswordConfirmEmailCubit(QString email, AuthRepository &account, AccountNavigation &navigation,
                                    TimerSource &timers, QObject *parent = nullptr);

protected:
    QCoro::Task<std::optional<CodeCheckError>> send(int code) override;
    QCoro::Task<CodeRequestResult> requestCode() override;
};

// The code that drops the account's other devices, after which the login is tried again.
// The base is named in full: the QML tools do not look names up in the namespace.
class DropLoggedDevicesCubit : public tavrimo::CodeEntryCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
public:
    DropLoggedDevicesCubit(QString email, QString password, AuthRepository &account, AccountNavigation &navigation,
                           TimerSource &timers, QObject *parent = nullptr);

protected:
    QCoro::Task<std::optional<CodeCheckError>> send(int code) override;
    QCoro::Task<CodeRequestResult> requestCode() override;

private:
    const QString m_password;
};

} // namespace tavrimo

#pragma once

#include "data/proto/api_account.pb.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace testing_support {

struct FakeAccount {
    QString email;
    QString password;
    qint32 userId = 0;
    int maximumDevices = 2;
    int devicesInUse = 0; // logged in elsewhere before the tests start
    bool loginFails = false; // the server cannot log this account in (unknownError)
};

// The server's accounts: logins with a device limit, registration with an e-mailed code,
// password recovery and the reset of logged-in devices. The codes "sent by e-mail" are
// readable through lastCode and handed to codeSent.
class FakeAccounts {
public:
    static constexpr int kMinimumPasswordLength = 6;
    static constexpr char kCannedPassword[] = "secret-1";

    // One account per login outcome: "doctor@example.ru" logs in, "limit@example.ru" has no
    // device left, "broken@example.ru" fails on the server; all with kCannedPassword.
    static FakeAccounts withCannedUsers();

    void add(const FakeAccount &account);
    std::optional<FakeAccount> find(const QString &email) const;
    int loggedDevices(const QString &email) const;
    QString lastCode(const QString &email) const;
    // Told of every code as it is "sent", so that a manual run can show it.
    std::function<void(const QString &email, const QString &code)> codeSent;

    std::optional<FakeAccount> accountForToken(const QByteArray &token) const;
    void logout(const QByteArray &token);
    void remove(const QByteArray &token);

    tavrimo::proto::api::LoginEventOut login(const tavrimo::proto::api::LoginEvent &event);
    tavrimo::proto::api::SignUpEventOut signUp(const tavrimo::proto::api::SignUpEvent &event);
    tavrimo::proto::api::VerifyEmailEventOut verify(const tavrimo::proto::api::VerifyEmailEvent &event);
    tavrimo::proto::api::RestorePassword::StartEventOut
    restoreStart(const tavrimo::proto::api::RestorePassword::StartEvent &event);
    tavrimo::proto::api::RestorePassword::ConfirmEmailEventOut
    restoreConfirm(const tavrimo::proto::api::RestorePassword::ConfirmEmailEvent &event);
    tavrimo::proto::api::RestorePassword::SetNewPasswordEventOut
    restoreSetPassword(const tavrimo::proto::api::RestorePassword::SetNewPasswordEvent &event);
    tavrimo::proto::api::DropAllLoggedDevices::StartEventOut
    dropStart(const tavrimo::proto::api::DropAllLoggedDevices::StartEvent &event);
    tavrimo::proto::api::DropAllLoggedDevices::ConfirmEmailEventOut
    dropConfirm(const tavrimo::proto::api::DropAllLoggedDevices::ConfirmEmailEvent &event);

private:
    QString issueCode(const QString &email);
    void dropTokensOf(qint32 userId);

    QHash<QString, FakeAccount> m_accounts; // by e-mail
    QHash<QString, FakeAccount> m_pending; // registered, not verified yet
    QHash<QByteArray, QString> m_tokens; // login token -> e-mail
    QHash<QByteArray, QString> m_resetTokens; // password-reset token -> e-mail
    QHash<QString, QString> m_codes; // e-mail -> last code sent
    int m_nextCode = 482913;
    int m_nextToken = 1;
    qint32 m_nextUserId = 1000;
};

} // namespace testing_support

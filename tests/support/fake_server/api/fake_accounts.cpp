/*
 * Plays the account side of a server in memory: login, sign-up with email verification, password
 * restore and dropping of logged-in devices. Accounts are keyed by email, and login tokens point
 * to emails, so a token is resolved through the account table. The multi-step flows share one
 * table of codes: a start call issues a code, and the confirming call compares it before changing
 * anything. Refusals are reported in the reply's response field.
 */
#include "fake_server/api/fake_accounts.h"

namespace testing_support {

namespace api = tavrimo::proto::api;

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// The three accounts cover the login outcomes: the first can log in, the second starts with 3 of 3
// devices in use and is refused for the limit, and the third has the right password but gets
// unknownError.
FakeAccounts FakeAccounts::withCannedUsers()
{
    const QString password = QString::fromLatin1(kCannedPassword);
    FakeAccounts accounts;
    accounts.add({QStringLiteral("doctor@example.ru"), password, 42, 2, 0, false});
    accounts.add({QStringLiteral("limit@example.ru"), password, 43, 3, 3, false});
    accounts.add({QStringLiteral("broken@example.ru"), password, 44, 2, 0, true});
    return accounts;
}

void FakeAccounts::add(const FakeAccount &account)
{
    // An account with the same email is replaced.
    m_accounts.insert(account.email, account);
}

std::optional<FakeAccount> FakeAccounts::find(const QString &email) const
{
    const auto found = m_accounts.constFind(email);
    if (found == m_accounts.cend())
        return std::nullopt;
    return *found;
}

// Adds the devices the account started with to the tokens issued since. The first canned account
// starts at 0 with a limit of 2, so two logins succeed and a third is refused.
int FakeAccounts::loggedDevices(const QString &email) const
{
    int count = find(email).value_or(FakeAccount()).devicesInUse;
    for (const QString &owner : m_tokens)
        count += owner == email ? 1 : 0;
    return count;
}

QString FakeAccounts::lastCode(const QString &email) const
{
    return m_codes.value(email);
}

// Gives nothing both for an unknown token and for one whose account no longer exists.
std::optional<FakeAccount> FakeAccounts::accountForToken(const QByteArray &token) const
{
    const auto owner = m_tokens.constFind(token);
    if (owner == m_tokens.cend())
        return std::nullopt;
    return find(*owner);
}

void FakeAccounts::logout(const QByteArray &token)
{
    m_tokens.remove(token);
}

void FakeAccounts::remove(const QByteArray &token)
{
    const std::optional<FakeAccount> account = accountForToken(token);
    if (!account)
        return;
    // Tokens go first: dropTokensOf finds their owners through the account table, so after the
    // removal below it would match none.
    dropTokensOf(account->userId);
    m_accounts.remove(account->email);
}

// The checks run from email to password, forced failure and device limit, and the first that fails
// sets the reply. Only success creates a token.
api::LoginEventOut FakeAccounts::login(const api::LoginEvent &event)
{
    api::LoginEventOut reply;
    const std::optional<FakeAccount> account = find(text(event.email()));
    if (!account) {
        reply.set_response(api::LoginEventOut::incorrectEmail);
    } else if (account->password != text(event.password())) {
        reply.set_response(api::LoginEventOut::incorrectPassword);
    } else if (account->loginFails) {
        reply.set_response(api::LoginEventOut::unknownError);
    } else if (loggedDevices(account->email) >= account->maximumDevices) {
        reply.set_response(api::LoginEventOut::maximumDevicesCountReached);
        reply.set_maximumdevicescount(account->maximumDevices);
    } else {
        // The counter makes each token distinct even for the same user; reset tokens draw from the
        // same counter.
        const QByteArray token =
            "token-" + QByteArray::number(account->userId) + "-" + QByteArray::number(m_nextToken++);
        m_tokens.insert(token, account->email);
        reply.set_response(api::LoginEventOut::success);
        reply.set_token(token.toStdString());
        reply.set_userid(account->userId);
        reply.set_email(account->email.toStdString());
    }
    return reply;
}

api::SignUpEventOut FakeAccounts::signUp(const api::SignUpEvent &event)
{
    api::SignUpEventOut reply;
    const QString email = text(event.email());
    const QString password = text(event.password());
    if (m_accounts.contains(email)) {
        reply.set_response(api::SignUpEventOut::emailExist);
    } else if (password.size() < kMinimumPasswordLength) {
        reply.set_response(api::SignUpEventOut::weakPassword);
    } else {
        // The account waits here and cannot log in until verify moves it to the account table.
        // Signing up again before that replaces the entry, with a new user id and a new code.
        m_pending.insert(email, {email, password, m_nextUserId++, 2});
        issueCode(email);
        reply.set_response(api::SignUpEventOut::verificationRequired);
    }
    return reply;
}

api::VerifyEmailEventOut FakeAccounts::verify(const api::VerifyEmailEvent &event)
{
    api::VerifyEmailEventOut reply;
    const QString email = text(event.email());
    const auto pending = m_pending.constFind(email);
    if (pending == m_pending.cend()) {
        reply.set_response(api::VerifyEmailEventOut::userNotCreated);
    } else if (QString::number(event.code()) != m_codes.value(email)) {
        reply.set_response(api::VerifyEmailEventOut::incorrectCode);
    } else {
        reply.set_response(api::VerifyEmailEventOut::success);
        reply.set_userid(pending->userId);
        // Has to come before the removal, because pending points into the table it is removed
        // from.
        add(*pending);
        m_pending.remove(email);
    }
    return reply;
}

api::RestorePassword::StartEventOut FakeAccounts::restoreStart(const api::RestorePassword::StartEvent &event)
{
    api::RestorePassword::StartEventOut reply;
    const QString email = text(event.email());
    if (!m_accounts.contains(email)) {
        reply.set_response(api::RestorePassword::StartEventOut::emailNotFound);
        return reply;
    }
    issueCode(email);
    reply.set_response(api::RestorePassword::StartEventOut::confirmEmailRequired);
    return reply;
}

api::RestorePassword::ConfirmEmailEventOut
FakeAccounts::restoreConfirm(const api::RestorePassword::ConfirmEmailEvent &event)
{
    api::RestorePassword::ConfirmEmailEventOut reply;
    const QString email = text(event.email());
    // An unknown email and a wrong code get the same reply.
    if (!m_accounts.contains(email) || m_codes.value(email) != text(event.code())) {
        reply.set_response(api::RestorePassword::ConfirmEmailEventOut::incorrectCode);
        return reply;
    }
    const QByteArray resetToken = "reset-" + QByteArray::number(m_nextToken++);
    m_resetTokens.insert(resetToken, email);
    // The code is spent once it has been exchanged for a reset token.
    m_codes.remove(email);
    reply.set_response(api::RestorePassword::ConfirmEmailEventOut::newPasswordRequired);
    reply.set_token(resetToken.toStdString());
    return reply;
}

api::RestorePassword::SetNewPasswordEventOut
FakeAccounts::restoreSetPassword(const api::RestorePassword::SetNewPasswordEvent &event)
{
    api::RestorePassword::SetNewPasswordEventOut reply;
    const QByteArray resetToken = QByteArray::fromStdString(event.token());
    const QString password = text(event.password());
    // A weak password is refused without using up the reset token, so the client can try again
    // with the same one.
    if (!m_resetTokens.contains(resetToken)) {
        reply.set_response(api::RestorePassword::SetNewPasswordEventOut::internalError);
    } else if (password.size() < kMinimumPasswordLength) {
        reply.set_response(api::RestorePassword::SetNewPasswordEventOut::weakPassword);
    } else {
        // take removes the reset token as it reads it, so each one changes a password once.
        m_accounts[m_resetTokens.take(resetToken)].password = password;
        reply.set_response(api::RestorePassword::SetNewPasswordEventOut::success);
    }
    return reply;
}

api::DropAllLoggedDevices::StartEventOut FakeAccounts::dropStart(const api::DropAllLoggedDevices::StartEvent &event)
{
    api::DropAllLoggedDevices::StartEventOut reply;
    const QString email = text(event.email());
    if (!m_accounts.contains(email)) {
        reply.set_response(api::DropAllLoggedDevices::StartEventOut::internalError);
        return reply;
    }
    issueCode(email);
    reply.set_response(api::DropAllLoggedDevices::StartEventOut::confirmEmailRequired);
    return reply;
}

api::DropAllLoggedDevices::ConfirmEmailEventOut
FakeAccounts::dropConfirm(const api::DropAllLoggedDevices::ConfirmEmailEvent &event)
{
    api::DropAllLoggedDevices::ConfirmEmailEventOut reply;
    const QString email = text(event.email());
    const std::optional<FakeAccount> account = find(email);
    if (!account) {
        reply.set_response(api::DropAllLoggedDevices::ConfirmEmailEventOut::internalError);
    } else if (m_codes.value(email) != text(event.code())) {
        reply.set_response(api::DropAllLoggedDevices::ConfirmEmailEventOut::incorrectCode);
    } else {
        // Both parts of the device count are cleared, tokens here and the starting number below.
        // The second canned account thus goes from 3 devices to 0 and can log in.
        dropTokensOf(account->userId);
        m_accounts[email].devicesInUse = 0;
        m_codes.remove(email);
        reply.set_response(api::DropAllLoggedDevices::ConfirmEmailEventOut::success);
    }
    return reply;
}

// There is one code per email for all flows, so a new code replaces the previous one even if
// another flow asked for it.
QString FakeAccounts::issueCode(const QString &email)
{
    const QString code = QString::number(m_nextCode++);
    m_codes.insert(email, code);
    // Called after the code is stored, so a callback that reads lastCode already gets the new one.
    if (codeSent)
        codeSent(email, code);
    return code;
}

void FakeAccounts::dropTokensOf(qint32 userId)
{
    // Erasing invalidates the current iterator, so the loop goes on from the one erase returns and
    // advances by itself only when the token stays.
    for (auto it = m_tokens.begin(); it != m_tokens.end();) {
        const std::optional<FakeAccount> owner = find(it.value());
        if (owner && owner->userId == userId)
            it = m_tokens.erase(it);
        else
            ++it;
    }
}

} // namespace testing_support

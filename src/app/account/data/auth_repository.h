#pragma once

#include "account/data/account_state.h"
#include "common/reactive/stream.h"
#include "data/api/login_result.h"

#include <QCoroTask>
#include <optional>
#include <variant>

namespace tavrimo {

enum class RegistrationResult { verificationRequired, emailExists, weakPassword, internalError };
// networkError: no reply at all, so the user is not told the code was wrong.
enum class VerifyEmailResult { success, incorrectCode, userNotCreated, internalError, networkError };

// Whether the server mailed a code (password recovery, devices reset).
enum class CodeRequestResult { sent, emailNotFound, internalError, networkError };

// Why a mailed code did not work.
enum class CodeCheckError { internalError, incorrectCode, networkError };
enum class UpdatePasswordError { internalError, weakPassword, networkError };
enum class AccountRemovalResult { removed, internalError, networkError };

// The password-reset token, or why there is none.
using ResetTokenResult = std::variant<QString, CodeCheckError>;

// The account as its screens use it. Network and server failures never escape: they are results.
class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    // Consecutive equal states are dropped; the latest is delivered first.
    virtual Stream<AccountState> authState() const = 0;
    virtual AccountState currentAuthState() const = 0;

    virtual QCoro::Task<LoginResult> login(QString email, QString password) = 0;
    virtual QCoro::Task<RegistrationResult> registration(QString email, QString password) = 0;
    virtual QCoro::Task<VerifyEmailResult> verifyEmail(QString email, int code) = 0;
    virtual QCoro::Task<CodeRequestResult> restorePassword(QString email) = 0;
    virtual QCoro::Task<ResetTokenResult> restorePasswordConfirmEmail(QString email, int code) = 0;
    // None on success.
    virtual QCoro::Task<std::optional<UpdatePasswordError>> restorePasswordUpdatePass(QString token,
                                                                                      QString password) = 0;
    virtual QCoro::Task<CodeRequestResult> dropLoggedDevices(QString email) = 0;
    // None on success; the code goes as the decimal text of its value.
    virtual QCoro::Task<std::optional<CodeCheckError>> dropLoggedDevicesConfirm(QString email, int code) = 0;
    // The login is left as it is, whatever the outcome.
    virtual QCoro::Task<AccountRemovalResult> deleteAccount() = 0;
};

} // namespace tavrimo

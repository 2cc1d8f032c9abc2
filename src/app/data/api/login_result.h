/*
 * Describes how a login ended as exactly one of three values: success with the token, an error
 * with its code, or too many devices.
 */
#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace tavrimo {

enum class LoginResultErrorCode { incorrectEmail, incorrectPassword, unknownError, internalError };

struct LoginResultSuccess {
    QString token;
    QString email;
    qint64 userId = 0;

    bool operator==(const LoginResultSuccess &) const = default;
};

struct LoginResultError {
    LoginResultErrorCode errorCode = LoginResultErrorCode::unknownError;
    // Left empty by loginResultFromReply, so readers must go by errorCode.
    std::optional<QString> description;

    bool operator==(const LoginResultError &) const = default;
};

struct LoginResultMaximumDevicesCountReached {
    // The limit the server reported, not the number of devices in use.
    int maximumCount = 0;

    bool operator==(const LoginResultMaximumDevicesCountReached &) const = default;
};

using LoginResult = std::variant<LoginResultSuccess, LoginResultError, LoginResultMaximumDevicesCountReached>;

} // namespace tavrimo

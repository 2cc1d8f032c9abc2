#pragma once

#include "data/api/user.h"

#include <QString>
#include <optional>

namespace tavrimo {

enum class AuthStatus { authorization, loggedIn, notLoggedIn };

// Who is logged in as the account repository last published it.
struct AccountState {
    AuthStatus status = AuthStatus::authorization;
    std::optional<User> user; // set while logged in
    // True only after the server confirmed the token or a login; false for a user restored offline.
    bool haveInternetConnection = false;
    // A Russian line for the user when the secure store let the account down; empty otherwise.
    QString notice;

    bool operator==(const AccountState &) const = default;

    static AccountState authorization() { return {}; }
    static AccountState loggedIn(User user, bool online, QString notice = {})
    {
        return {AuthStatus::loggedIn, std::move(user), online, std::move(notice)};
    }
    static AccountState notLoggedIn(QString notice = {})
    {
        return {AuthStatus::notLoggedIn, {}, false, std::move(notice)};
    }
    bool isLoggedIn() const { return status == AuthStatus::loggedIn; }
    bool isLoggedInOnline() const { return isLoggedIn() && haveInternetConnection; }
};

} // namespace tavrimo

#pragma once

#include <QString>

namespace tavrimo {

// Whether a user is logged in, and who; the sync runs only for one.
class LoginState {
public:
    virtual ~LoginState() = default;
    virtual bool isLoggedIn() const = 0;
    // The account's id; empty while nobody is logged in.
    virtual QString userId() const = 0;
};

} // namespace tavrimo

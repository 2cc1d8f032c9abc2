#pragma once

namespace tavrimo {

// Whether a user is logged in; the sync runs only for one.
class LoginState {
public:
    virtual ~LoginState() = default;
    virtual bool isLoggedIn() const = 0;
};

} // namespace tavrimo

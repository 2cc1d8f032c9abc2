#pragma once

#include "domain/progress_sync/login_state.h"

namespace testing_support {

// Logged in as `user` while it is not empty.
struct TestLoginState final : tavrimo::LoginState {
    bool isLoggedIn() const override { return !user.isEmpty(); }
    QString userId() const override { return user; }
    QString user;
};

} // namespace testing_support

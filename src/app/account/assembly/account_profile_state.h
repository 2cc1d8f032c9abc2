#pragma once

#include "courses/screens/profile/profile_ports.h"

#include <functional>
#include <memory>

namespace tavrimo {

class AuthRepositoryImpl;
class LogoutInteractor;

// The login as the profile shows it; logging out there runs the sync's logout, which sends the
// last changes (or asks about them) before the login ends.
class AccountProfileState final : public ProfileAccount {
public:
    using CreateLogout = std::function<std::unique_ptr<LogoutInteractor>()>;
    AccountProfileState(AuthRepositoryImpl &auth, CreateLogout createLogout);
    ~AccountProfileState() override;

    Stream<ProfileAccountState> state() override;
    QCoro::Task<> logout() override;

private:
    AuthRepositoryImpl &m_auth;
    CreateLogout m_createLogout;
    std::unique_ptr<LogoutInteractor> m_logout; // one at a time: it refuses a second run itself
};

} // namespace tavrimo

#pragma once

#include <QCoroTask>

namespace tavrimo {

// What the progress synchronisation needs of the account: ending the login. The account feature
// implements it.
class AccountLogout {
public:
    virtual ~AccountLogout() = default;
    virtual QCoro::Task<> logout() = 0;
};

} // namespace tavrimo

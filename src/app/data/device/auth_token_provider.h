#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tavrimo {

// The authentication token of the logged-in user.
class AuthTokenProvider {
public:
    virtual ~AuthTokenProvider() = default;
    virtual QCoro::Task<std::optional<QString>> getAuthToken() = 0;
    virtual QCoro::Task<> saveAuthToken(QString token) = 0;
    virtual QCoro::Task<> deleteAuthToken() = 0;
};

} // namespace tavrimo

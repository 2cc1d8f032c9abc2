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
    // The next read asks the store again, also one that could not be reached or was left locked before: for the
    // person's own act (a logout), which is worth one more unlock prompt.
    virtual void askStoreAgain() = 0;
};

} // namespace tavrimo

#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tavrimo {

// The authentication token of the logged-in user.
class AuthTokenProvider {
public:
    virtual ~AuthTokenProvider() = default;
    // The token requests carry: the one held in memory, else the stored one.
    virtual QCoro::Task<std::optional<QString>> getAuthToken() = 0;
    virtual QCoro::Task<> saveAuthToken(QString token) = 0;
    virtual QCoro::Task<> deleteAuthToken() = 0;
    // What the data folder's entry in the store holds, which may not be the token in memory: a login of this run
    // that the store refused lives in memory only, while the store still keeps the token a logout left behind.
    virtual QCoro::Task<std::optional<QString>> storedToken() = 0;
    // Holds this token, or none, for this run without touching the store, which keeps a token whose session has
    // yet to be ended.
    virtual void keepInMemory(std::optional<QString> token) = 0;
    // The next read asks the store again, also one that could not be reached or was left locked before: for the
    // person's own act (a logout, a login), which is worth one more unlock prompt.
    virtual void askStoreAgain() = 0;

    // The one entry all data folders shared in earlier versions is unsettled for a folder that was logged in then
    // until it learns whether that entry holds its own login. Each of the three acts below settles it: the folder
    // never looks at the entry again.
    virtual bool sharedTokenUnsettled() const = 0;
    // The shared entry's token; none when there is none (an unreadable one is removed).
    virtual QCoro::Task<std::optional<QString>> sharedToken() = 0;
    // It is this folder's login: stored as the folder's own, then the shared entry goes.
    virtual QCoro::Task<> adoptSharedToken(QString token) = 0;
    // The shared entry goes: it is a copy of this folder's own token, nobody can use it any more, or a logout has
    // just ended its session.
    virtual QCoro::Task<> removeSharedToken() = 0;
    // It is another folder's login: the shared entry stays for that folder.
    virtual QCoro::Task<> leaveSharedToken() = 0;
};

} // namespace tavrimo

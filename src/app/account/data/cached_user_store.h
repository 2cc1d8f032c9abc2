#pragma once

#include "data/api/user.h"
#include "data/kv/typed_key_value_box.h"

#include <QCoroTask>
#include <optional>

namespace tavrimo {

// The last logged-in user, kept so that a start without network can restore the login, whether
// that login's token was kept in memory only (it could not outlive the process that made it), and
// whether a logout still has a token to remove from the keychain.
class CachedUserStore {
public:
    explicit CachedUserStore(KeyValueBox &box);

    // None when nothing is stored or the stored value is not a readable user.
    std::optional<User> read() const;
    QCoro::Task<> save(User user);
    // Also forgets the session-only mark, not the pending logout.
    QCoro::Task<> remove();
    // The user alone: a login that lived in memory only is still told, at the next start, to have ended.
    QCoro::Task<> removeUser();

    bool isSessionOnlyLogin() const;
    QCoro::Task<> markSessionOnlyLogin(bool sessionOnly);

    // The person logged out, but the token may still be in the keychain: it must not be read as a login.
    bool isLogoutPending() const;
    QCoro::Task<> markLogoutPending(bool pending);

private:
    QCoro::Task<> mark(const QString &key, bool on);

    KeyValueBox &m_box;
    TypedKeyValueBox<User> m_users;
};

} // namespace tavrimo

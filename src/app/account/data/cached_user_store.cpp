/*
 * Keeps the cached user and two login marks as separate entries of one key-value box. The user
 * goes through a typed view that turns records back into users, while the marks are plain booleans
 * in the box itself. Writes and removals are coroutines to be awaited; reads return at once.
 */
#include "account/data/cached_user_store.h"

#include "account/data/user_record.h"

namespace tavrimo {

namespace {

const QString kCachedUserKey = QStringLiteral("user");
const QString kSessionOnlyKey = QStringLiteral("session_only_login");
const QString kLogoutPendingKey = QStringLiteral("logout_pending");

} // namespace

QCoro::Task<> CachedUserStore::mark(const QString &key, bool on)
{
    // An off mark is an absent key, which the getters read as their default, false.
    return on ? m_box.put(key, true) : m_box.remove(key);
}

CachedUserStore::CachedUserStore(KeyValueBox &box) : m_box(box), m_users(box, userRecordAdapter().fromFields) {}

std::optional<User> CachedUserStore::read() const
{
    try {
        return m_users.get(kCachedUserKey);
    } catch (const KeyValueStoreError &) {
        return std::nullopt;
    }
}

QCoro::Task<> CachedUserStore::save(User user)
{
    return m_users.put(kCachedUserKey, std::move(user));
}

QCoro::Task<> CachedUserStore::removeUser()
{
    return m_users.remove(kCachedUserKey);
}

QCoro::Task<> CachedUserStore::remove()
{
    // The user goes first: if that removal throws, the session-only mark stays.
    auto user = removeUser();
    co_await std::move(user);
    auto unmarking = m_box.remove(kSessionOnlyKey);
    co_await std::move(unmarking);
}

bool CachedUserStore::isSessionOnlyLogin() const
{
    return m_box.get(kSessionOnlyKey, false).toBool();
}

QCoro::Task<> CachedUserStore::markSessionOnlyLogin(bool sessionOnly)
{
    return mark(kSessionOnlyKey, sessionOnly);
}

bool CachedUserStore::isLogoutPending() const
{
    return m_box.get(kLogoutPendingKey, false).toBool();
}

QCoro::Task<> CachedUserStore::markLogoutPending(bool pending)
{
    return mark(kLogoutPendingKey, pending);
}

} // namespace tavrimo

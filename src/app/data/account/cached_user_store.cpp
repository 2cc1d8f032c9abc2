/*
 * Keeps one user record under a fixed key, so there is a single cached user at a time. A store
 * error while reading counts as no cached user; save() and remove() do no such translation.
 */
#include "data/account/cached_user_store.h"

#include "data/account/user_record.h"

namespace tavrimo {

namespace {

const QString kCachedUserKey = QStringLiteral("user");

} // namespace

CachedUserStore::CachedUserStore(KeyValueBox &box) : m_users(box, userRecordAdapter().fromFields) {}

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

QCoro::Task<> CachedUserStore::remove()
{
    return m_users.remove(kCachedUserKey);
}

} // namespace tavrimo

#include "data/account/cached_user_store.h"

#include "data/kv/key_value_box.h"

#include <QVariantMap>

namespace tavrimo {

namespace {

const QString kCachedUserKey = QStringLiteral("user");
const QString kCachedUserId = QStringLiteral("userId");
const QString kCachedUserEmail = QStringLiteral("email");

} // namespace

CachedUserStore::CachedUserStore(KeyValueBox &box) : m_box(box) {}

std::optional<User> CachedUserStore::read() const
{
    const QVariantMap stored = m_box.get(kCachedUserKey).toMap();
    bool validId = false;
    const qint64 userId = stored.value(kCachedUserId).toLongLong(&validId);
    if (!validId || !stored.contains(kCachedUserEmail))
        return std::nullopt;
    return User{userId, stored.value(kCachedUserEmail).toString()};
}

QCoro::Task<> CachedUserStore::save(User user)
{
    return m_box.put(kCachedUserKey, QVariantMap{{kCachedUserId, user.userId}, {kCachedUserEmail, user.email}});
}

QCoro::Task<> CachedUserStore::remove()
{
    return m_box.remove(kCachedUserKey);
}

} // namespace tavrimo

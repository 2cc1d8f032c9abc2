#include "account/data/cached_user_store.h"

#include "account/data/user_record.h"

namespace tavrimo {

namespace {

const QString kCachedUserKey = QStringLiteral("user");
const QString kSessionOnlyKey = QStringLiteral("session_only_login");

} // namespace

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

QCoro::Task<> CachedUserStore::remove()
{
    auto user = m_users.remove(kCachedUserKey);
    co_await std::move(user);
    auto mark = m_box.remove(kSessionOnlyKey);
    co_await std::move(mark);
}

bool CachedUserStore::isSessionOnlyLogin() const
{
    return m_box.get(kSessionOnlyKey, false).toBool();
}

QCoro::Task<> CachedUserStore::markSessionOnlyLogin(bool sessionOnly)
{
    return sessionOnly ? m_box.put(kSessionOnlyKey, true) : m_box.remove(kSessionOnlyKey);
}

} // namespace tavrimo

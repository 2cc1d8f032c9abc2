/*
 * Remembers one dialog key in the box, so that a caller can compare it with the next message's
 * key.
 */
#include "streak/data/streak_local_storage_impl.h"

#include "data/kv/key_value_box.h"

namespace tavrimo {

namespace {

const QString kLastDialogKey = QStringLiteral("last_dialog");

} // namespace

StreakLocalStorageImpl::StreakLocalStorageImpl(KeyValueBox &box) : m_box(box) {}

std::optional<QString> StreakLocalStorageImpl::getLastDialogKey() const
{
    const QVariant stored = m_box.get(kLastDialogKey);
    // Anything but a stored string counts as no key.
    if (stored.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return stored.toString();
}

QCoro::Task<> StreakLocalStorageImpl::saveLastDialogKey(QString key)
{
    // An empty key writes nothing, so the previously saved one stays in place.
    if (key.isEmpty())
        co_return;
    auto writing = m_box.put(kLastDialogKey, key);
    co_await std::move(writing);
}

} // namespace tavrimo

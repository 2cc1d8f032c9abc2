/*
 * Stores the sync time, the progress epoch and the progress owner under one key each in the box.
 * Reads are immediate and fall back to 0 or empty text, while writes return the box's own task for
 * the caller to await.
 */
#include "data/user/repositories/hive_sync_state_repository.h"

#include "data/user/repositories/box_values.h"

namespace tavrimo {

namespace {

const QString kLastSyncAtMs = QStringLiteral("last_sync_at_ms");
const QString kProgressEpoch = QStringLiteral("progress_epoch");
const QString kProgressOwner = QStringLiteral("progress_owner");

} // namespace

HiveSyncStateRepository::HiveSyncStateRepository(KeyValueBox &box) : m_box(box) {}

qint64 HiveSyncStateRepository::getLastSyncAtMs() const
{
    return integer(kLastSyncAtMs);
}

QCoro::Task<> HiveSyncStateRepository::setLastSyncAtMs(qint64 serverTimeMs)
{
    return m_box.put(kLastSyncAtMs, serverTimeMs);
}

qint64 HiveSyncStateRepository::getProgressEpoch() const
{
    return integer(kProgressEpoch);
}

QCoro::Task<> HiveSyncStateRepository::setProgressEpoch(qint64 epoch)
{
    return m_box.put(kProgressEpoch, epoch);
}

// An empty result covers both a missing owner and a stored value that is not text.
QString HiveSyncStateRepository::progressOwner() const
{
    const QVariant owner = m_box.get(kProgressOwner);
    return owner.metaType() == QMetaType::fromType<QString>() ? owner.toString() : QString();
}

QCoro::Task<> HiveSyncStateRepository::setProgressOwner(QString userId)
{
    return m_box.put(kProgressOwner, std::move(userId));
}

// Empties the whole box, not just the keys named here.
QCoro::Task<> HiveSyncStateRepository::clear()
{
    return m_box.clear();
}

// A stored 0 and a missing or non-integer entry look the same to callers.
qint64 HiveSyncStateRepository::integer(const QString &key) const
{
    return box_values::readInteger(m_box.get(key)).value_or(0);
}

} // namespace tavrimo

#include "data/user/repositories/hive_sync_state_repository.h"

#include "data/user/repositories/box_values.h"

namespace tavrimo {

namespace {

const QString kLastSyncAtMs = QStringLiteral("last_sync_at_ms");
const QString kProgressEpoch = QStringLiteral("progress_epoch");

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

QCoro::Task<> HiveSyncStateRepository::clear()
{
    return m_box.clear();
}

qint64 HiveSyncStateRepository::integer(const QString &key) const
{
    return box_values::readInteger(m_box.get(key)).value_or(0);
}

} // namespace tavrimo

#pragma once

#include "data/kv/key_value_box.h"
#include "domain/progress_sync/sync_state_repository.h"

namespace tavrimo {

// The sync bookkeeping in the box "sync_state". The box must outlive the repository.
class HiveSyncStateRepository final : public SyncStateRepository {
public:
    explicit HiveSyncStateRepository(KeyValueBox &box);

    qint64 getLastSyncAtMs() const override;
    QCoro::Task<> setLastSyncAtMs(qint64 serverTimeMs) override;

    qint64 getProgressEpoch() const override;
    QCoro::Task<> setProgressEpoch(qint64 epoch) override;

    QString progressOwner() const override;
    QCoro::Task<> setProgressOwner(QString userId) override;

    QCoro::Task<> clear() override;

private:
    qint64 integer(const QString &key) const;

    KeyValueBox &m_box;
};

} // namespace tavrimo

/*
 * Holds the sync values in public fields, so a test can prepare and inspect them directly; only
 * the setters and clear() touch the write count.
 */
#pragma once

#include "domain/progress_sync/sync_state_repository.h"

namespace testing_support {

// The sync bookkeeping in memory; counts the writes.
struct FakeSyncState final : tavrimo::SyncStateRepository {
    qint64 lastSyncAtMs = 0;
    qint64 epoch = 0;
    QString owner;
    // Also grows when a setter stores the value already there.
    int writes = 0;

    qint64 getLastSyncAtMs() const override { return lastSyncAtMs; }
    QCoro::Task<> setLastSyncAtMs(qint64 value) override;
    qint64 getProgressEpoch() const override { return epoch; }
    QCoro::Task<> setProgressEpoch(qint64 value) override;
    QString progressOwner() const override { return owner; }
    QCoro::Task<> setProgressOwner(QString userId) override;
    QCoro::Task<> clear() override;
};

} // namespace testing_support

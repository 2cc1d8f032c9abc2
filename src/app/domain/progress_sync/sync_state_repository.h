#pragma once

#include <QCoroTask>
#include <QString>
#include <QtGlobal>

namespace tavrimo {

// The bookkeeping of the progress synchronisation: the server time of the last completed sync,
// the server's progress epoch (both read 0 when nothing is stored) and the user whose account
// the local progress belongs to (empty when it belongs to nobody yet).
class SyncStateRepository {
public:
    virtual ~SyncStateRepository() = default;

    virtual qint64 getLastSyncAtMs() const = 0;
    virtual QCoro::Task<> setLastSyncAtMs(qint64 serverTimeMs) = 0;

    virtual qint64 getProgressEpoch() const = 0;
    virtual QCoro::Task<> setProgressEpoch(qint64 epoch) = 0;

    virtual QString progressOwner() const = 0;
    virtual QCoro::Task<> setProgressOwner(QString userId) = 0;

    virtual QCoro::Task<> clear() = 0;
};

} // namespace tavrimo

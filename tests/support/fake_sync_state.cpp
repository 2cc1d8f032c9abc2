/*
 * Each coroutine changes the fields and the write count without suspending, so the new state is
 * readable once the call returns. clear() counts as one write.
 */
#include "support/fake_sync_state.h"

namespace testing_support {

QCoro::Task<> FakeSyncState::setLastSyncAtMs(qint64 value)
{
    lastSyncAtMs = value;
    ++writes;
    co_return;
}

QCoro::Task<> FakeSyncState::setProgressEpoch(qint64 value)
{
    epoch = value;
    ++writes;
    co_return;
}

QCoro::Task<> FakeSyncState::setProgressOwner(QString userId)
{
    owner = std::move(userId);
    ++writes;
    co_return;
}

QCoro::Task<> FakeSyncState::clear()
{
    lastSyncAtMs = 0;
    epoch = 0;
    owner.clear();
    ++writes;
    co_return;
}

} // namespace testing_support

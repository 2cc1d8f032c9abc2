/*
 * Passes the action on to the database's own transaction and waits until that has finished.
 */
#include "data/db/schema/atomic_operation.h"

#include "data/db/schema/velmora_database.h"

namespace tavrimo {

QCoro::Task<> DriftAtomicOperation::run(std::function<QCoro::Task<>(DatabaseExecutor &)> action)
{
    auto task = m_database.transaction(std::move(action));
    co_await std::move(task);
}

} // namespace tavrimo

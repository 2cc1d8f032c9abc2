/*
 * Gives callers on the UI thread awaitable forms of a write batch and four named content queries.
 * Each query wraps its synchronous counterpart from queries in a job for doInBackground(), which
 * brings the result back. The jobs capture courseId by value, because they run later on another
 * thread.
 */
#include "data/db/schema/database_executor.h"

#include "data/db/schema/named_queries.h"

namespace tavrimo {

// The writes go through tx, not through this executor: sent through this, they would run outside
// the transaction just opened. An exception from writes leaves the action, which rolls the
// transaction back and rethrows to the caller.
QCoro::Task<> DatabaseExecutor::batch(std::function<void(SqlExecutor &)> writes)
{
    auto task = transaction([writes = std::move(writes)](DatabaseExecutor &tx) -> QCoro::Task<> {
        auto inner = tx.doInBackground(writes);
        co_await std::move(inner);
    });
    co_await std::move(task);
}

QCoro::Task<std::int64_t> DatabaseExecutor::getQuestionsCount(CourseId courseId)
{
    auto task = doInBackground([courseId](SqlExecutor &e) { return queries::getQuestionsCount(e, courseId); });
    co_return co_await std::move(task);
}

QCoro::Task<std::int64_t> DatabaseExecutor::getMultiCasesCount(CourseId courseId)
{
    auto task = doInBackground([courseId](SqlExecutor &e) { return queries::getMultiCasesCount(e, courseId); });
    co_return co_await std::move(task);
}

QCoro::Task<std::vector<RangePacksTableData>> DatabaseExecutor::selectAllRangePacks(CourseId courseId)
{
    auto task = doInBackground([courseId](SqlExecutor &e) { return queries::selectAllRangePacks(e, courseId); });
    co_return co_await std::move(task);
}

QCoro::Task<std::vector<SectionedPacksTableData>> DatabaseExecutor::selectAllSectionedPacks(CourseId courseId)
{
    auto task = doInBackground([courseId](SqlExecutor &e) { return queries::selectAllSectionedPacks(e, courseId); });
    co_return co_await std::move(task);
}

} // namespace tavrimo

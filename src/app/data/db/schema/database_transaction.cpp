#include "data/db/schema/database_transaction.h"

#include "data/db/schema/velmora_database.h"

namespace tavrimo {

QCoro::Task<> DatabaseTransaction::control(QString sql)
{
    std::function<void(SqlExecutor &)> job = [sql](SqlExecutor &e) { e.connection().exec(sql); };
    auto task = m_database.post(std::move(job));
    const JobResult result = co_await std::move(task);
    if (result.error)
        std::rethrow_exception(result.error);
}

QCoro::Task<> DatabaseTransaction::runJob(std::function<void(SqlExecutor &)> job)
{
    auto task = m_database.post(std::move(job));
    const JobResult result = co_await std::move(task);
    // Writes of a failed job stay part of the transaction until its owner rolls it back.
    addWritten(result.access.written);
    if (result.error)
        std::rethrow_exception(result.error);
}

QCoro::Task<> DatabaseTransaction::runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)> action)
{
    const QString name = QStringLiteral("s%1").arg(m_depth + 1);
    auto begin = control(QStringLiteral("SAVEPOINT ") + name + QLatin1Char(';'));
    co_await std::move(begin);
    DatabaseTransaction nested(m_database, m_depth + 1);
    auto inner = runInside(nested, std::move(action), QStringLiteral("RELEASE ") + name + QLatin1Char(';'),
                           QStringLiteral("ROLLBACK TO ") + name + QStringLiteral("; RELEASE ") + name +
                               QLatin1Char(';'));
    co_await std::move(inner);
    addWritten(nested.writtenTables());
}

QCoro::Task<> runInside(DatabaseTransaction &tx, std::function<QCoro::Task<>(DatabaseExecutor &)> action,
                        QString commitSql, QString rollbackSql)
{
    std::exception_ptr failure;
    try {
        auto work = action(tx);
        co_await std::move(work);
        auto commit = tx.control(commitSql);
        co_await std::move(commit);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Also after a failed commit: the transaction must not stay open.
    auto rollback = tx.control(rollbackSql);
    try {
        co_await std::move(rollback);
    } catch (...) {
        // The engine may already have rolled back on its own; the first failure is what counts.
    }
    std::rethrow_exception(failure);
}

} // namespace tavrimo

#include "data/db/schema/database_transaction.h"

#include "data/db/schema/velmora_database.h"
#include "data/db/sqlite/database_error.h"

namespace tavrimo {

DatabaseTransaction::DatabaseTransaction(VelmoraDatabase &database, DatabaseTransaction *parent)
    : m_database(database),
      m_parent(parent),
      m_lock(&database)
{
}

void DatabaseTransaction::refuseFromNested() const
{
    for (const DatabaseTransaction *inner = currentTransaction(); inner; inner = inner->m_parent) {
        if (inner->m_parent == this)
            throw DatabaseError(QStringLiteral(
                "Запрос отправлен во внешнюю транзакцию изнутри вложенной: его нужно отправить через вложенную"));
    }
}

QCoro::Task<> DatabaseTransaction::control(QString sql, TransactionContextPtr resumeIn)
{
    std::function<void(SqlExecutor &)> job = [sql](SqlExecutor &e) { e.connection().exec(sql); };
    auto task = m_database.post(std::move(job), std::move(resumeIn));
    const JobResult result = co_await std::move(task);
    if (result.error)
        std::rethrow_exception(result.error);
}

QCoro::Task<> DatabaseTransaction::runJob(std::function<void(SqlExecutor &)> job)
{
    refuseFromNested();
    co_await m_lock.lock();
    AsyncLockRelease release{m_lock};
    auto task = m_database.post(std::move(job), currentTransactionContext());
    const JobResult result = co_await std::move(task);
    // Writes of a failed job stay part of the transaction until its owner rolls it back.
    addWritten(result.access.written);
    if (result.error)
        std::rethrow_exception(result.error);
}

QCoro::Task<> DatabaseTransaction::runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)> action)
{
    refuseFromNested();
    // Held for the whole savepoint: savepoints of one handle never interleave.
    co_await m_lock.lock();
    AsyncLockRelease release{m_lock};
    const QString name = m_database.nextSavepointName();
    auto begin = control(QStringLiteral("SAVEPOINT ") + name + QLatin1Char(';'), currentTransactionContext());
    co_await std::move(begin);
    DatabaseTransaction nested(m_database, this);
    auto inner =
        runInside(nested, std::move(action), QStringLiteral("RELEASE ") + name + QLatin1Char(';'),
                  QStringLiteral("ROLLBACK TO ") + name + QStringLiteral("; RELEASE ") + name + QLatin1Char(';'));
    co_await std::move(inner);
    addWritten(nested.writtenTables());
}

namespace {

QCoro::Task<> startIn(const TransactionContextPtr &context,
                      const std::function<QCoro::Task<>(DatabaseExecutor &)> &action, DatabaseTransaction &tx)
{
    TransactionContextScope scope(context);
    return action(tx);
}

} // namespace

QCoro::Task<> runInside(DatabaseTransaction &tx, std::function<QCoro::Task<>(DatabaseExecutor &)> action,
                        QString commitSql, QString rollbackSql)
{
    const TransactionContextPtr outer = currentTransactionContext();
    const auto context = std::make_shared<TransactionContext>(TransactionContext{&tx});
    std::exception_ptr failure;
    try {
        auto work = startIn(context, action, tx);
        co_await std::move(work);
    } catch (...) {
        failure = std::current_exception();
    }
    // Work started inside and still running goes to the database from now on, never to this handle.
    context->handle = nullptr;
    if (!failure) {
        try {
            auto commit = tx.control(commitSql, outer);
            co_await std::move(commit);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Also after a failed commit: the transaction must not stay open.
    auto rollback = tx.control(rollbackSql, outer);
    try {
        co_await std::move(rollback);
    } catch (...) {
        // The engine may already have rolled back on its own; the first failure is what counts.
    }
    std::rethrow_exception(failure);
}

} // namespace tavrimo

#pragma once

#include "data/db/query/async_lock.h"
#include "data/db/schema/database_executor.h"

#include <QSet>

namespace tavrimo {

class VelmoraDatabase;

// The handle of an open transaction: statements through it run inside it, nested
// transactions become savepoints, and the tables it wrote are collected until the commit.
// Work on one handle runs one piece at a time, in the order it was sent.
class DatabaseTransaction final : public DatabaseExecutor {
public:
    DatabaseTransaction(VelmoraDatabase &database, DatabaseTransaction *parent);

    const QSet<QString> &writtenTables() const { return m_written; }
    void addWritten(const QSet<QString> &tables) { m_written.unite(tables); }

    // Runs a statement that is not a watched write (BEGIN, COMMIT, SAVEPOINT ...); the caller
    // resumes in the given transaction context.
    QCoro::Task<> control(QString sql, TransactionContextPtr resumeIn);

protected:
    QCoro::Task<> runJob(std::function<void(SqlExecutor &)> job) override;
    QCoro::Task<> runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)> action) override;

private:
    friend class VelmoraDatabase;
    // Work sent to this handle from inside one of its own savepoints would wait for itself.
    void refuseFromNested() const;

    VelmoraDatabase &m_database;
    DatabaseTransaction *m_parent;
    AsyncLock m_lock;
    QSet<QString> m_written;
};

// Runs the action with the transaction handle, as the transaction context of everything it
// awaits, and ends it with the given statements: commit on success, rollback (then rethrow)
// on failure. The caller resumes in the context it called from.
QCoro::Task<> runInside(DatabaseTransaction &tx, std::function<QCoro::Task<>(DatabaseExecutor &)> action,
                        QString commitSql, QString rollbackSql);

} // namespace tavrimo

#pragma once

#include "data/db/schema/database_executor.h"

#include <QSet>

namespace tavrimo {

class VelmoraDatabase;

// The handle of an open transaction: statements through it run inside it, nested
// transactions become savepoints, and the tables it wrote are collected until the commit.
class DatabaseTransaction final : public DatabaseExecutor {
public:
    DatabaseTransaction(VelmoraDatabase &database, int depth) : m_database(database), m_depth(depth) {}

    const QSet<QString> &writtenTables() const { return m_written; }
    void addWritten(const QSet<QString> &tables) { m_written.unite(tables); }

    // Runs a statement that is not a watched write (BEGIN, COMMIT, SAVEPOINT ...).
    QCoro::Task<> control(QString sql);

protected:
    QCoro::Task<> runJob(std::function<void(SqlExecutor &)> job) override;
    QCoro::Task<> runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)> action) override;

private:
    VelmoraDatabase &m_database;
    int m_depth;
    QSet<QString> m_written;
};

// Runs the action with the transaction handle and ends it with the given statements:
// commit on success, rollback (then rethrow) on failure.
QCoro::Task<> runInside(DatabaseTransaction &tx, std::function<QCoro::Task<>(DatabaseExecutor &)> action,
                        QString commitSql, QString rollbackSql);

} // namespace tavrimo

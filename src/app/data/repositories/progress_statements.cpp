/*
 * Small helpers for progress tables: the current time in milliseconds, and coroutines that run one
 * statement in the database's background and wait for it. The statement text and parameters are
 * captured by value, so the background work does not depend on the caller's variables.
 */
#include "data/repositories/progress_statements.h"

#include <QDateTime>

namespace tavrimo::progress {

std::int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QCoro::Task<bool> hasAnyRow(VelmoraDatabase &database, QString table)
{
    // The table name is one of the program's own, never outside input.
    const QString sql = QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" LIMIT 1");
    auto task = database.doInBackground([sql](SqlExecutor &e) {
        bool found = false;
        // LIMIT 1 stops at the first row, so the cost does not grow with the table; an empty table
        // leaves found false.
        e.select(sql, {}, [&](const SqliteStatement &) { found = true; });
        return found;
    });
    const bool found = co_await std::move(task);
    co_return found;
}

QCoro::Task<> execute(VelmoraDatabase &database, QString sql, SqlParams params)
{
    auto task = database.doInBackground([sql = std::move(sql), params = std::move(params)](SqlExecutor &e) {
        e.execute(sql, params);
    });
    co_await std::move(task);
}

} // namespace tavrimo::progress

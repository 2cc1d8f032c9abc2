/*
 * Builds SQL from column maps, runs it through a cache of prepared statements and records which
 * tables were touched. insert, upsert and update check the row first, then build the text and its
 * parameters together and pass both to run; execute and select take finished SQL. What the
 * statements read and wrote gathers in m_access until takeAccess hands it out.
 */
#include "data/db/sql_executor.h"

#include "data/db/database_error.h"
#include "data/db/velmora_schema.h"

#include <QStringList>
#include <sqlite3.h>

namespace tavrimo {

namespace {

// Appends a column value to an SQL text: expressions inline, values as the next parameter.
QString valueSql(const SqlValue &value, SqlParams &params)
{
    if (const auto *expression = std::get_if<SqlExpression>(&value))
        return expression->sql;
    // Added before the number is taken, as SQLite counts parameters from 1: the first bound value
    // becomes ?1. An expression uses up no number.
    params.push_back(value);
    return QStringLiteral("?%1").arg(params.size());
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

void requireKnownColumns(const TableSpec &table, const ColumnMap &row)
{
    // Column names become part of the SQL text, so an unknown one is refused before any text is
    // built.
    for (const auto &[name, value] : row)
        if (table.column(name) == nullptr)
            throw DatabaseError(QStringLiteral("Unknown column %1 of %2").arg(name, table.name));
}

// For table t, a row with a = 5 and b as the expression x gives INSERT INTO "t" ("a", "b") VALUES
// (?1, x), with 5 as the only parameter.
QString insertSql(const TableSpec &table, const ColumnMap &row, InsertMode mode, SqlParams &params)
{
    QStringList names;
    QStringList values;
    for (const auto &[name, value] : row) {
        names << quoted(name);
        values << valueSql(value, params);
    }
    const QString verb = mode == InsertMode::insertOrReplace ? QStringLiteral("INSERT OR REPLACE") : QStringLiteral("INSERT");
    // SQLite does not accept an empty column list, so an empty row needs this form.
    if (row.empty())
        return QStringLiteral("%1 INTO %2 DEFAULT VALUES").arg(verb, quoted(table.name));
    return QStringLiteral("%1 INTO %2 (%3) VALUES (%4)")
        .arg(verb, quoted(table.name), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QSet<QString> cascadingFrom(const QString &table)
{
    QSet<QString> children;
    // The space after the name makes it match whole: "REFERENCES t " does not match a reference to
    // t2. Any reference counts, whatever its delete action.
    for (const TableSpec *spec : velmoraSchema())
        for (const ColumnSpec &column : spec->columns)
            if (!column.references.isEmpty() && column.references.startsWith(QStringLiteral("REFERENCES ") + table + ' '))
                children.insert(spec->name);
    return children;
}

} // namespace

SqlExecutor::SqlExecutor(SqliteConnection &connection) : m_connection(connection) {}

// The text is the key, so a repeated statement is prepared once and only bound anew.
SqliteStatement &SqlExecutor::statement(const QString &sql)
{
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.emplace(sql, std::make_unique<SqliteStatement>(m_connection.prepare(sql))).first;
    return *it->second;
}

int SqlExecutor::run(SqliteStatement &s, const SqlParams &params)
{
    // Resets the cached statement on every way out, also when binding or a step throws, so its
    // next user finds it ready.
    struct Resetting {
        SqliteStatement &s;
        ~Resetting() { s.reset(); }
    } resetting{s};
    s.bindAll(params);
    while (s.step()) {
    }
    // Reached only when the statement has run to its end; one that throws adds nothing here.
    m_access.written.unite(s.access().written);
    m_access.read.unite(s.access().read);
    return m_connection.changes();
}

int SqlExecutor::execute(const QString &sql, const SqlParams &params)
{
    return run(statement(sql), params);
}

void SqlExecutor::select(const QString &sql, const SqlParams &params,
                         const std::function<void(const SqliteStatement &)> &onRow)
{
    // onRow must not run the same SQL text again: it would get this very statement from the cache
    // and reset it in the middle of the loop.
    SqliteStatement &s = statement(sql);
    struct Resetting {
        SqliteStatement &s;
        ~Resetting() { s.reset(); }
    } resetting{s};
    s.bindAll(params);
    // Recorded before the first step, so the reads count even if onRow throws. Only reads are
    // recorded here, so a statement that writes belongs in execute.
    m_access.read.unite(s.access().read);
    while (s.step())
        onRow(s);
}

void SqlExecutor::insert(const TableSpec &table, const ColumnMap &row, InsertMode mode)
{
    requireKnownColumns(table, row);
    requireValidRow(table, row, true);
    SqlParams params;
    const QString sql = insertSql(table, row, mode, params);
    run(statement(sql), params);
}

void SqlExecutor::upsert(const TableSpec &table, const ColumnMap &row, const ColumnMap &onConflict)
{
    requireKnownColumns(table, row);
    requireKnownColumns(table, onConflict);
    requireValidRow(table, row, true);
    SqlParams params;
    // The values of the insert take the first numbers and those of onConflict follow in the same
    // list: after two bound insert values, the first bound update value is ?3.
    QString sql = insertSql(table, row, InsertMode::insert, params);
    QStringList key;
    // The conflict target is the primary key, so a clash on another unique constraint still fails.
    for (const QString &k : table.primaryKey)
        key << quoted(k);
    QStringList sets;
    for (const auto &[name, value] : onConflict)
        sets << quoted(name) + QStringLiteral(" = ") + valueSql(value, params);
    sql += QStringLiteral(" ON CONFLICT(%1) DO UPDATE SET %2").arg(key.join(QStringLiteral(", ")), sets.join(QStringLiteral(", ")));
    run(statement(sql), params);
}

int SqlExecutor::update(const TableSpec &table, const ColumnMap &row, const QString &where, const SqlParams &whereParams)
{
    requireKnownColumns(table, row);
    requireValidRow(table, row, false);
    // With no column to set there is no valid UPDATE, so the database is not touched.
    if (row.empty())
        return 0;
    SqlParams params;
    QStringList sets;
    for (const auto &[name, value] : row)
        sets << quoted(name) + QStringLiteral(" = ") + valueSql(value, params);
    // The condition's anonymous "?" placeholders number on after the SET values.
    const QString &condition = where;
    // With two bound SET values, the "?" in "id = ?" becomes parameter 3. A numbered ?1 in the
    // condition would pick up the first SET value instead. An empty condition updates all rows.
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    const QString sql = QStringLiteral("UPDATE %1 SET %2%3")
                            .arg(quoted(table.name), sets.join(QStringLiteral(", ")),
                                 condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
    return run(statement(sql), params);
}

TableAccess SqlExecutor::takeAccess()
{
    // Leaves m_access empty, so the next job's record starts afresh.
    TableAccess access = std::exchange(m_access, {});
    // A change to a parent row can change rows that refer to it, so the tables that refer directly
    // to a written one count as written too. The loop walks a copy because unite alters the set.
    for (const QString &table : QSet<QString>(access.written))
        access.written.unite(cascadingFrom(table));
    return access;
}

} // namespace tavrimo

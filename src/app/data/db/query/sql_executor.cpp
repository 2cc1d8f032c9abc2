/*
 * Turns rows and SQL text into prepared statements, runs them and tracks the tables they touch.
 * The row writers check names and values, build numbered SQL with its parameters and pass both to
 * run(), as execute() does with the caller's text. Statements stay in m_cache under their SQL
 * text, and m_inserts points into that cache. Their tables gather in m_access until takeAccess()
 * hands them over and starts the next period.
 */
#include "data/db/query/sql_executor.h"

#include "data/db/sqlite/database_error.h"

#include <QStringList>
#include <sqlite3.h>

namespace tavrimo {

namespace {

// Appends a column value to an SQL text: expressions inline, values as the next parameter.
QString valueSql(const SqlValue &value, SqlParams &params)
{
    if (const auto *expression = std::get_if<SqlExpression>(&value))
        return expression->sql;
    // SQLite numbers parameters from 1, so the size after the push is this value's own number: the
    // third value pushed becomes ?3.
    params.push_back(value);
    return QStringLiteral("?%1").arg(params.size());
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The row's values in the table's column order (null where absent); fails on an unknown column.
struct OrderedRow {
    std::vector<const SqlValue *> values;
    std::uint64_t present = 0;
    bool hasExpression = false;
};

OrderedRow orderRow(const TableSpec &table, const ColumnMap &row)
{
    OrderedRow ordered{std::vector<const SqlValue *>(table.columns.size(), nullptr)};
    for (const auto &[name, value] : row) {
        const ColumnSpec *column = table.column(name);
        if (column == nullptr)
            throw DatabaseError(QStringLiteral("Unknown column %1 of %2").arg(name, table.name));
        const auto index = std::size_t(column - table.columns.data());
        ordered.values[index] = &value;
        // Bit i stands for column i: a row holding columns 0 and 2 gives binary 101, that is 5.
        // The mask has room for 64 columns.
        ordered.present |= std::uint64_t(1) << index;
        ordered.hasExpression |= std::holds_alternative<SqlExpression>(value);
    }
    return ordered;
}

QString insertSql(const TableSpec &table, const OrderedRow &row, InsertMode mode, SqlParams &params)
{
    QStringList names;
    QStringList values;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (row.values[i] == nullptr)
            continue;
        names << quoted(table.columns[i].name);
        values << valueSql(*row.values[i], params);
    }
    const QString verb =
        mode == InsertMode::insertOrReplace ? QStringLiteral("INSERT OR REPLACE") : QStringLiteral("INSERT");
    if (names.isEmpty())
        return QStringLiteral("%1 INTO %2 DEFAULT VALUES").arg(verb, quoted(table.name));
    // arg() with several strings fills its places in one pass, so a %1 inside an expression's text
    // stays as it is.
    return QStringLiteral("%1 INTO %2 (%3) VALUES (%4)")
        .arg(verb, quoted(table.name), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QSet<QString> cascadingFrom(const std::vector<const TableSpec *> &schema, const QString &table)
{
    QSet<QString> children;
    // The space after the name keeps a table from matching a longer name that begins the same way.
    for (const TableSpec *spec : schema)
        for (const ColumnSpec &column : spec->columns)
            if (!column.references.isEmpty()
                && column.references.startsWith(QStringLiteral("REFERENCES ") + table + ' '))
                children.insert(spec->name);
    return children;
}

} // namespace

SqlExecutor::SqlExecutor(SqliteConnection &connection, const std::vector<const TableSpec *> &schema)
    : m_connection(connection),
      m_schema(schema)
{
}

// The key holds the table's address, so a TableSpec given to insert() has to stay in place,
// unchanged, while the executor lives.
std::size_t SqlExecutor::InsertKeyHash::operator()(const InsertKey &key) const noexcept
{
    return std::hash<const void *>()(key.table) ^ (std::hash<std::uint64_t>()(key.columns) << 1)
        ^ std::size_t(key.mode);
}

SqlExecutor::CachedStatement &SqlExecutor::statement(const QString &sql)
{
    // An unordered_map keeps its elements' addresses when it grows, and the pointers in m_inserts
    // rely on that; erasing an entry here would leave them dangling.
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.emplace(sql, CachedStatement{std::make_unique<SqliteStatement>(m_connection.prepare(sql))}).first;
    return it->second;
}

void SqlExecutor::record(CachedStatement &entry)
{
    // New entries carry 0 and periods start at 1, so a first run is recorded; 500 runs within one
    // period merge the sets once.
    if (entry.recordedIn == m_period)
        return;
    m_access.written.unite(entry.statement->access().written);
    m_access.read.unite(entry.statement->access().read);
    entry.recordedIn = m_period;
}

int SqlExecutor::run(CachedStatement &entry, const SqlParams &params)
{
    SqliteStatement &s = *entry.statement;
    // Resets on an exception too, so that the cached statement can be bound again.
    struct Resetting {
        SqliteStatement &s;
        ~Resetting() { s.reset(); }
    } resetting{s};
    s.bindAll(params);
    while (s.step()) {}
    record(entry);
    return m_connection.changes();
}

int SqlExecutor::execute(const QString &sql, const SqlParams &params)
{
    return run(statement(sql), params);
}

void SqlExecutor::executeEach(const QString &sql, const std::vector<SqlParams> &paramSets)
{
    CachedStatement &entry = statement(sql);
    for (const SqlParams &params : paramSets)
        run(entry, params);
}

void SqlExecutor::select(const QString &sql, const SqlParams &params,
                         const std::function<void(const SqliteStatement &)> &onRow)
{
    CachedStatement &entry = statement(sql);
    SqliteStatement &s = *entry.statement;
    struct Resetting {
        SqliteStatement &s;
        ~Resetting() { s.reset(); }
    } resetting{s};
    s.bindAll(params);
    // Recorded before stepping, so the tables count even when no row comes back or onRow throws.
    record(entry);
    // onRow must not run this same SQL text through the executor: it would get this very statement
    // and rebind it between steps.
    while (s.step())
        onRow(s);
}

void SqlExecutor::insert(const TableSpec &table, const ColumnMap &row, InsertMode mode)
{
    // Must stay beside the validity check, which looks up only the table's own columns and passes
    // over an unknown name.
    const OrderedRow ordered = orderRow(table, row);
    requireValidRow(table, row, true);
    SqlParams params;
    // An expression's text is part of the SQL but not of the InsertKey, so such a row is looked up
    // by its SQL text instead.
    if (ordered.hasExpression) {
        const QString sql = insertSql(table, ordered, mode, params);
        run(statement(sql), params);
        return;
    }
    // Bulk writes repeat the same shape: build and look up its SQL text once.
    const InsertKey key{&table, mode, ordered.present};
    auto it = m_inserts.find(key);
    if (it == m_inserts.end()) {
        const QString sql = insertSql(table, ordered, mode, params);
        it = m_inserts.emplace(key, &statement(sql)).first;
    } else {
        // Values go in by column order, the order in which insertSql() numbered them.
        params.reserve(row.size());
        for (const SqlValue *value : ordered.values)
            if (value != nullptr)
                params.push_back(*value);
    }
    run(*it->second, params);
}

void SqlExecutor::upsert(const TableSpec &table, const ColumnMap &row, const ColumnMap &onConflict)
{
    const OrderedRow ordered = orderRow(table, row);
    // Called only to reject unknown column names.
    orderRow(table, onConflict);
    requireValidRow(table, row, true);
    SqlParams params;
    QString sql = insertSql(table, ordered, InsertMode::insert, params);
    QStringList key;
    for (const QString &k : table.primaryKey)
        key << quoted(k);
    QStringList sets;
    // Numbering goes on in the same params: after three bound insert values, the first one here is
    // ?4.
    for (const auto &[name, value] : onConflict)
        sets << quoted(name) + QStringLiteral(" = ") + valueSql(value, params);
    sql += QStringLiteral(" ON CONFLICT(%1) DO UPDATE SET %2")
               .arg(key.join(QStringLiteral(", ")), sets.join(QStringLiteral(", ")));
    run(statement(sql), params);
}

int SqlExecutor::update(const TableSpec &table, const ColumnMap &row, const QString &where,
                        const SqlParams &whereParams)
{
    orderRow(table, row);
    requireValidRow(table, row, false);
    // SET needs at least one column, so an empty row runs nothing.
    if (row.empty())
        return 0;
    SqlParams params;
    QStringList sets;
    for (const auto &[name, value] : row)
        sets << quoted(name) + QStringLiteral(" = ") + valueSql(value, params);
    // The condition's anonymous "?" placeholders number on after the SET values.
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    const QString sql = QStringLiteral("UPDATE %1 SET %2%3")
                            .arg(quoted(table.name), sets.join(QStringLiteral(", ")),
                                 where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return run(statement(sql), params);
}

TableAccess SqlExecutor::takeAccess()
{
    // Makes the stamps of all cached statements stale, so their next run records them into the
    // emptied sets.
    ++m_period;
    TableAccess access = std::exchange(m_access, {});
    // Loops over a copy because unite() changes the set; this adds the tables that refer directly
    // to a written one.
    for (const QString &table : QSet<QString>(access.written))
        access.written.unite(cascadingFrom(m_schema, table));
    return access;
}

} // namespace tavrimo

#pragma once

#include "data/db/query/table_spec.h"
#include "data/db/sqlite/sqlite_connection.h"

#include <QHash>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tavrimo {

enum class InsertMode { insert, insertOrReplace };

// Runs statements on the database thread and records which tables they read and wrote,
// so that watched queries re-run after a write. Every outside value is bound, never spliced.
class SqlExecutor {
public:
    // The schema's foreign keys tell which tables a write cascades to; it outlives the executor.
    SqlExecutor(SqliteConnection &connection, const std::vector<const TableSpec *> &schema);

    SqliteConnection &connection() { return m_connection; }

    // Runs one statement; returns the number of rows it changed.
    int execute(const QString &sql, const SqlParams &params = {});
    // Runs one statement once for each set of parameters, in order.
    void executeEach(const QString &sql, const std::vector<SqlParams> &paramSets);

    // Calls onRow for each result row.
    void select(const QString &sql, const SqlParams &params, const std::function<void(const SqliteStatement &)> &onRow);

    template <typename Row>
    std::vector<Row> selectRows(const QString &sql, const SqlParams &params = {})
    {
        std::vector<Row> rows;
        select(sql, params, [&](const SqliteStatement &s) { rows.push_back(Row::fromRow(s)); });
        return rows;
    }

    // Verifies and inserts a row record's or partial row's columns.
    void insert(const TableSpec &table, const ColumnMap &row, InsertMode mode = InsertMode::insert);
    // Insert, or on a primary-key conflict set the given columns (values or expressions over "excluded").
    void upsert(const TableSpec &table, const ColumnMap &row, const ColumnMap &onConflict);
    // Verifies the present columns and updates the rows matching the condition: program text
    // whose values are bound through anonymous "?" placeholders.
    int update(const TableSpec &table, const ColumnMap &row, const QString &where, const SqlParams &whereParams);

    // Tables touched since the last call; a write to courses_table includes the tables that cascade from it.
    TableAccess takeAccess();

private:
    struct CachedStatement {
        std::unique_ptr<SqliteStatement> statement;
        std::uint64_t recordedIn = 0; // the access period whose sets already hold its tables
    };
    // Inserts of one table, mode and set of present columns share one statement.
    struct InsertKey {
        const TableSpec *table;
        InsertMode mode;
        std::uint64_t columns;
        bool operator==(const InsertKey &) const = default;
    };
    struct InsertKeyHash {
        std::size_t operator()(const InsertKey &key) const noexcept;
    };

    CachedStatement &statement(const QString &sql);
    int run(CachedStatement &entry, const SqlParams &params);
    void record(CachedStatement &entry);

    SqliteConnection &m_connection;
    const std::vector<const TableSpec *> &m_schema;
    std::unordered_map<QString, CachedStatement> m_cache;
    std::unordered_map<InsertKey, CachedStatement *, InsertKeyHash> m_inserts;
    TableAccess m_access;
    std::uint64_t m_period = 1;
};

} // namespace tavrimo

#pragma once

#include "data/db/query/sql_executor.h"
#include "data/db/query/table_spec.h"

namespace tavrimo {

// The table operations that migration steps use, over the connection being migrated.
class Migrator {
public:
    explicit Migrator(SqlExecutor &executor) : m_executor(executor) {}

    void addColumn(const TableSpec &table, const QString &column);
    void createTable(const TableSpec &table);
    void dropTable(const QString &name);
    // Creates the new shape under a temporary name, copies every column of it by name, swaps the tables.
    void rebuildTable(const TableSpec &table);
    int execute(const QString &sql, const SqlParams &params = {});
    void select(const QString &sql, const std::function<void(const SqliteStatement &)> &onRow);

private:
    SqlExecutor &m_executor;
};

} // namespace tavrimo

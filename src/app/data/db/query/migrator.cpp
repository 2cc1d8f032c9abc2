/*
 * Runs schema changes on the executor's connection, building the SQL from table specs.
 * rebuildTable combines the create and drop steps for changes that need the table made anew.
 */
#include "data/db/query/migrator.h"

#include "data/db/sqlite/database_error.h"

#include <QStringList>

namespace tavrimo {

void Migrator::addColumn(const TableSpec &table, const QString &column)
{
    // Checked first, so an unknown column throws before any SQL runs.
    const ColumnSpec *spec = table.column(column);
    if (spec == nullptr)
        throw DatabaseError(QStringLiteral("Table %1 has no column %2").arg(table.name, column));
    m_executor.connection().exec(
        QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2;").arg(table.name, spec->definitionSql()));
}

void Migrator::createTable(const TableSpec &table)
{
    m_executor.connection().exec(table.createSql());
}

void Migrator::dropTable(const QString &name)
{
    m_executor.connection().exec(QStringLiteral("DROP TABLE IF EXISTS \"%1\";").arg(name));
}

void Migrator::rebuildTable(const TableSpec &table)
{
    // A copy of the spec, so only the temporary table gets the other name.
    TableSpec temporary = table;
    temporary.name = QStringLiteral("tmp_for_copy_") + table.name;
    QStringList columns;
    // Naming the columns on both sides pairs them by name, whatever their old order. The old table
    // must already have each one.
    for (const ColumnSpec &c : table.columns)
        columns << QLatin1Char('"') + c.name + QLatin1Char('"');
    const QString list = columns.join(QStringLiteral(", "));
    createTable(temporary);
    m_executor.connection().exec(
        QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %2 FROM \"%3\";").arg(temporary.name, list, table.name));
    // The old table goes only after its rows are copied, and before the rename, which needs its
    // name free.
    dropTable(table.name);
    m_executor.connection().exec(
        QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\";").arg(temporary.name, table.name));
}

int Migrator::execute(const QString &sql, const SqlParams &params)
{
    return m_executor.execute(sql, params);
}

void Migrator::select(const QString &sql, const std::function<void(const SqliteStatement &)> &onRow)
{
    m_executor.select(sql, {}, onRow);
}

} // namespace tavrimo

/*
 * Builds the create statement from a table's column specs and checks rows against the same specs
 * before they are written. definitionSql() renders one column and createSql() joins them with the
 * key; verifyRow() collects failures by field name, and requireValidRow() turns a non-empty result
 * into an exception.
 */
#include "data/db/query/table_spec.h"

#include "data/db/sqlite/database_error.h"

#include <QStringList>
#include <algorithm>

namespace tavrimo {

namespace {

QString sqlType(ColumnType type)
{
    switch (type) {
    case ColumnType::text:
        return QStringLiteral("TEXT");
    case ColumnType::blob:
        return QStringLiteral("BLOB");
    case ColumnType::integer:
    case ColumnType::boolean:
        break;
    }
    return QStringLiteral("INTEGER");
}

} // namespace

ColumnSpec ColumnSpec::referencingCourses() const
{
    auto c = *this;
    // cascadingFrom() in sql_executor.cpp compares the start of this text, so the spacing up to
    // the bracket has to stay.
    c.references = QStringLiteral("REFERENCES courses_table (id) ON UPDATE CASCADE ON DELETE CASCADE");
    return c;
}

QString ColumnSpec::definitionSql() const
{
    // A boolean is_dirty with default 1 ends up as "is_dirty" INTEGER NOT NULL DEFAULT 1 CHECK
    // ("is_dirty" IN (0, 1)).
    QString sql = QStringLiteral("\"%1\" %2 %3").arg(name, sqlType(type), nullable ? "NULL" : "NOT NULL");
    if (defaultSql)
        sql += QStringLiteral(" DEFAULT ") + *defaultSql;
    if (type == ColumnType::boolean)
        sql += QStringLiteral(" CHECK (\"%1\" IN (0, 1))").arg(name);
    if (!references.isEmpty())
        sql += QLatin1Char(' ') + references;
    return sql;
}

QString TableSpec::createSql() const
{
    QStringList parts;
    for (const ColumnSpec &c : columns)
        parts << c.definitionSql();
    QStringList key;
    for (const QString &k : primaryKey)
        key << QLatin1Char('"') + k + QLatin1Char('"');
    parts << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2);").arg(name, parts.join(QStringLiteral(", ")));
}

const ColumnSpec *TableSpec::column(const QString &columnName) const
{
    const auto it =
        std::find_if(columns.begin(), columns.end(), [&](const ColumnSpec &c) { return c.name == columnName; });
    // The pointer leads into columns itself; orderRow() subtracts columns.data() from it to get
    // the index.
    return it == columns.end() ? nullptr : &*it;
}

std::map<QString, QString> verifyRow(const TableSpec &table, const ColumnMap &row, bool inserting)
{
    std::map<QString, QString> failures;
    for (const ColumnSpec &column : table.columns) {
        if (column.converted)
            continue;
        const auto it =
            std::find_if(row.begin(), row.end(), [&](const auto &entry) { return entry.first == column.name; });
        // A default doesn't excuse a NULL: SQL applies it to an omitted column, not to an explicit
        // NULL.
        if (it != row.end()) {
            if (isSqlNull(it->second) && !column.nullable)
                failures.emplace(column.field, kNotNullableFailure);
        } else if (inserting && column.isRequired()) {
            // Updates may leave a required column out, as its stored value then stays.
            failures.emplace(column.field, kRequiredFailure);
        }
    }
    return failures;
}

void requireValidRow(const TableSpec &table, const ColumnMap &row, bool inserting)
{
    auto failures = verifyRow(table, row, inserting);
    if (!failures.empty())
        throw InvalidRowError(table.name, std::move(failures));
}

} // namespace tavrimo

#pragma once

#include "data/db/sqlite/sql_value.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace tavrimo {

enum class ColumnType { integer, text, blob, boolean };

// One column of a table: what the create statement, the row verification and the lookups by name need.
struct ColumnSpec {
    QString name;
    QString field; // the row record's field name, used in verification failures
    ColumnType type = ColumnType::integer;
    bool nullable = false;
    std::optional<QString> defaultSql;
    QString references; // the foreign-key clause, empty when none
    bool converted = false; // held through a converter: never verified

    bool isRequired() const { return !nullable && !defaultSql; }
    QString definitionSql() const;

    ColumnSpec referencingCourses() const;
};

struct TableSpec {
    QString name;
    std::vector<ColumnSpec> columns;
    std::vector<QString> primaryKey;

    QString createSql() const;
    const ColumnSpec *column(const QString &name) const;
};

inline const QString kRequiredFailure = QStringLiteral("This value was required, but isn't present");
inline const QString kNotNullableFailure =
    QStringLiteral("This column is not nullable and doesn't have a default value. Null fields thus can't be inserted.");

// Failures of a row about to be written, keyed by row field name; empty when the row is acceptable.
std::map<QString, QString> verifyRow(const TableSpec &table, const ColumnMap &row, bool inserting = false);

// Throws InvalidRowError when verifyRow finds anything.
void requireValidRow(const TableSpec &table, const ColumnMap &row, bool inserting);

} // namespace tavrimo

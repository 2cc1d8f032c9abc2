#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace tavrimo {

// An SQL expression written by the program itself (for example "drops_count + 1");
// outside values never go here, they are bound as parameters.
struct SqlExpression {
    QString sql;
    bool operator==(const SqlExpression &) const = default;
};

// One value as SQLite stores it; an expression only ever appears in a column map.
using SqlValue = std::variant<std::monostate, std::int64_t, QString, QByteArray, SqlExpression>;

inline bool isSqlNull(const SqlValue &value)
{
    return std::holds_alternative<std::monostate>(value);
}

// Columns of one row by SQL name, in column order.
using ColumnMap = std::vector<std::pair<QString, SqlValue>>;

// Positional parameters of a statement (?1, ?2, ...).
using SqlParams = std::vector<SqlValue>;

} // namespace tavrimo

#pragma once

#include "data/db/query/course_id_converter.h"
#include "data/db/sqlite/sql_value.h"
#include "data/db/sqlite/sqlite_statement.h"

#include <optional>

namespace tavrimo {

// Reads the columns of one result row by SQL name, optionally prefixed by a table alias
// for joined queries; a NULL or missing NOT NULL column fails the row.
class RowReader {
public:
    explicit RowReader(const SqliteStatement &statement, QString prefix = {});

    std::int64_t integer(const char *name) const;
    bool boolean(const char *name) const;
    QString text(const char *name) const;
    QByteArray blob(const char *name) const;
    std::optional<std::int64_t> optionalInteger(const char *name) const;
    std::optional<QString> optionalText(const char *name) const;
    std::optional<QByteArray> optionalBlob(const char *name) const;

private:
    int index(const char *name) const;
    int requiredIndex(const char *name) const;

    const SqliteStatement &m_statement;
    QString m_prefix;
};

inline SqlValue sqlValue(std::int64_t value) { return value; }
inline SqlValue sqlValue(std::int32_t value) { return std::int64_t(value); }
inline SqlValue sqlValue(bool value) { return std::int64_t(value ? 1 : 0); }
inline SqlValue sqlValue(const QString &value) { return value; }
inline SqlValue sqlValue(const QByteArray &value) { return value; }
inline SqlValue sqlValue(const SqlExpression &value) { return value; }
inline SqlValue sqlValue(const SqlValue &value) { return value; }
inline SqlValue sqlValue(const CourseId &value) { return CourseIdConverter::toSql(value); }
template <typename T>
SqlValue sqlValue(const std::optional<T> &value)
{
    return value ? sqlValue(*value) : SqlValue{};
}

// Adds a nullable column only when it holds a value, so that an insert stores NULL there.
template <typename T>
void putUnlessNull(ColumnMap &map, const QString &name, const std::optional<T> &value)
{
    if (value)
        map.emplace_back(name, sqlValue(*value));
}

// Adds a partial row's column only when its holder is present.
template <typename T>
void putPresent(ColumnMap &map, const QString &name, const std::optional<T> &holder)
{
    if (holder)
        map.emplace_back(name, sqlValue(*holder));
}

} // namespace tavrimo

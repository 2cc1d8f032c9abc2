#pragma once

#include "data/db/sqlite/sql_value.h"
#include "data/db/sqlite/sqlite_statement.h"

#include <optional>

namespace tavrimo {

// Reads the columns of one result row by SQL name, optionally prefixed by a table alias
// for joined queries; a NULL or missing NOT NULL column fails the row.
class RowReader {
public:
    explicit RowReader(const SqliteStatement &statement, const QString &prefix = {});

    std::int64_t integer(const char *name) const;
    QString text(const char *name) const;
    QByteArray blob(const char *name) const;
    std::optional<std::int64_t> optionalInteger(const char *name) const;
    std::optional<QString> optionalText(const char *name) const;
    std::optional<QByteArray> optionalBlob(const char *name) const;

private:
    int index(const char *name) const;
    int requiredIndex(const char *name) const;

    const SqliteStatement &m_statement;
    QByteArray m_prefix;
};

} // namespace tavrimo

/*
 * Reads typed values out of the statement's current row by column name. The plain readers go
 * through requiredIndex() and throw on NULL, while the optional ones use index() and give nullopt.
 * The statement is held by reference, so a reader must not outlive it.
 */
#include "data/db/query/row_codec.h"

#include "data/db/sqlite/database_error.h"

namespace tavrimo {

RowReader::RowReader(const SqliteStatement &statement, const QString &prefix)
    : m_statement(statement),
      m_prefix(prefix.toUtf8())
{
}

int RowReader::index(const char *name) const
{
    return m_statement.columnIndex(m_prefix, name);
}

int RowReader::requiredIndex(const char *name) const
{
    // One isNull() check covers both cases the message names, so it has to answer true for the
    // index of a missing column as well.
    const int i = index(name);
    if (m_statement.isNull(i))
        throw DatabaseError(QStringLiteral("Column %1 is missing or NULL").arg(QString::fromLatin1(name)));
    return i;
}

std::int64_t RowReader::integer(const char *name) const
{
    return m_statement.integer(requiredIndex(name));
}

QString RowReader::text(const char *name) const
{
    return m_statement.text(requiredIndex(name));
}

QByteArray RowReader::blob(const char *name) const
{
    return m_statement.blob(requiredIndex(name));
}

std::optional<std::int64_t> RowReader::optionalInteger(const char *name) const
{
    const int i = index(name);
    return m_statement.isNull(i) ? std::nullopt : std::optional(m_statement.integer(i));
}

std::optional<QString> RowReader::optionalText(const char *name) const
{
    const int i = index(name);
    return m_statement.isNull(i) ? std::nullopt : std::optional(m_statement.text(i));
}

std::optional<QByteArray> RowReader::optionalBlob(const char *name) const
{
    const int i = index(name);
    return m_statement.isNull(i) ? std::nullopt : std::optional(m_statement.blob(i));
}

} // namespace tavrimo

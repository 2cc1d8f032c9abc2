/*
 * Wraps one prepared statement: values are bound by position, rows are stepped through, and
 * columns are read by index. Column names are copied once at construction, so that looking up an
 * index needs no call to SQLite. The usual order is bindAll(), then step() until it returns false,
 * then reset() before binding again. The column readers are meaningful only after a step() that
 * returned true.
 */
#include "data/db/sqlite/sqlite_statement.h"

#include "data/db/sqlite/database_error.h"

#include <sqlite3.h>

namespace tavrimo {

namespace {

// SQLite keeps the message and system error per connection, so this has to run before another call
// on the same handle replaces them.
[[noreturn]] void fail(sqlite3 *db, int code)
{
    throw engineError(code, QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_system_errno(db));
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt, TableAccess access)
    : m_db(db),
      m_stmt(stmt),
      m_access(std::move(access))
{
    // Zero for a statement that returns no rows, which leaves the name list empty.
    const int count = sqlite3_column_count(m_stmt);
    m_columnNames.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        m_columnNames.emplace_back(sqlite3_column_name(m_stmt, i));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(other.m_db),
      m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_access(std::move(other.m_access)),
      m_columnNames(std::move(other.m_columnNames))
{
}

void SqliteStatement::bindAll(const SqlParams &params)
{
    // SQLite gives the highest parameter number, not the number of uses: a statement with ?1 twice
    // and ?2 once takes 2 values.
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(m_stmt))
        throw DatabaseError(QStringLiteral("Statement expects %1 parameters, got %2")
                                .arg(sqlite3_bind_parameter_count(m_stmt))
                                .arg(params.size()));
    // Parameters count from 1, while result columns count from 0.
    int index = 1;
    for (const SqlValue &value : params) {
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(value)) {
            rc = sqlite3_bind_null(m_stmt, index);
        } else if (const auto *number = std::get_if<std::int64_t>(&value)) {
            rc = sqlite3_bind_int64(m_stmt, index, *number);
        } else if (const auto *text = std::get_if<QString>(&value)) {
            const QByteArray utf8 = text->toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, as the UTF-8 buffer is gone at the
            // end of this branch.
            rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else if (const auto *bytes = std::get_if<QByteArray>(&value)) {
            // A zero-length blob stays a blob, never NULL: the pointer must not be null.
            static const char empty = 0;
            rc = sqlite3_bind_blob(m_stmt, index, bytes->isEmpty() ? &empty : bytes->constData(), int(bytes->size()),
                                   SQLITE_TRANSIENT);
        } else {
            throw DatabaseError(QStringLiteral("An SQL expression cannot be bound as a parameter"));
        }
        if (rc != SQLITE_OK)
            fail(m_db, rc);
        ++index;
    }
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(m_db, rc);
}

void SqliteStatement::reset()
{
    // The result is ignored because it only repeats the error of the last step, which step() has
    // already thrown.
    sqlite3_reset(m_stmt);
    // A reset alone keeps the old values; after this each parameter is NULL until bound again.
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnIndex(QByteArrayView prefix, QByteArrayView name) const
{
    // Prefix "c" and name "id" give 1 + 1 + 2 = 4, the length of "c.id". With the length fixed,
    // matching both ends and the dot amounts to a full comparison. If two columns share a name,
    // the first wins.
    const qsizetype length = prefix.isEmpty() ? name.size() : prefix.size() + 1 + name.size();
    for (std::size_t i = 0; i < m_columnNames.size(); ++i) {
        const QByteArray &column = m_columnNames[i];
        if (column.size() != length || !column.endsWith(name))
            continue;
        if (prefix.isEmpty() || (column.startsWith(prefix) && column.at(prefix.size()) == '.'))
            return int(i);
    }
    return -1;
}

bool SqliteStatement::isNull(int column) const
{
    // The -1 that columnIndex() returns for an absent column reads as NULL, without asking SQLite.
    return column < 0 || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::integer(int column) const
{
    // A NULL column comes back as 0, so isNull() is what tells the two apart.
    return sqlite3_column_int64(m_stmt, column);
}

QString SqliteStatement::text(int column) const
{
    // The text is fetched before its length, since fetching may convert the value to UTF-8 and
    // change the byte count.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

QByteArray SqliteStatement::blob(int column) const
{
    // SQLite gives a null pointer for an empty blob as well as for NULL, so both come back as an
    // empty array.
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return QByteArray(data, sqlite3_column_bytes(m_stmt, column));
}

QByteArrayView SqliteStatement::blobView(int column) const
{
    // Reading the same column as text may convert it and end the view early.
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return QByteArrayView(data, sqlite3_column_bytes(m_stmt, column));
}

SqlValue SqliteStatement::value(int column) const
{
    // The type is asked first, because a converting read can leave it undefined.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return integer(column);
    case SQLITE_BLOB:
        return blob(column);
    // Floating-point values land here along with text, so a stored 1.5 comes back as the string
    // "1.5".
    default:
        return text(column);
    }
}

} // namespace tavrimo

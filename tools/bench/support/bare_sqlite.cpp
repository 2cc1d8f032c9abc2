/*
 * Wraps a SQLite connection and its prepared statements in two owning classes whose destructors
 * release the handles. A statement is bound by position, then either run once per row written or
 * stepped until its rows end, and both paths reset it for reuse. Errors checked when opening,
 * preparing or stepping abort the process, so callers have no error path. Statements must be gone
 * before their database, since sqlite3_close refuses a connection that still has some.
 */
#include "bare_sqlite.h"

#include "data/db/query/table_spec.h"

#include <cstdlib>
#include <sqlite3.h>

BareDatabase::BareDatabase(const std::string &path, const QByteArray &passphrase,
                           std::initializer_list<const tavrimo::TableSpec *> tables)
{
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
        std::abort();
    // The key has to be set before anything reads the file. This call does not verify the
    // passphrase; a wrong one shows up only at a later read.
    sqlite3_key(m_db, passphrase.constData(), int(passphrase.size()));
    exec("PRAGMA foreign_keys = ON;");
    for (const tavrimo::TableSpec *table : tables)
        exec(table->createSql().toUtf8().constData());
}

BareDatabase::~BareDatabase()
{
    sqlite3_close(m_db);
}

void BareDatabase::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
}

BareStatement::BareStatement(const BareDatabase &db, const char *sql)
{
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &m_statement, nullptr) != SQLITE_OK)
        std::abort();
}

BareStatement::~BareStatement()
{
    sqlite3_finalize(m_statement);
}

void BareStatement::text(int i, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is gone when this
    // method returns.
    sqlite3_bind_text(m_statement, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void BareStatement::optionalText(int i, const std::optional<QString> &value)
{
    if (value)
        text(i, *value);
    else
        sqlite3_bind_null(m_statement, i);
}

void BareStatement::blob(int i, const QByteArray &value)
{
    sqlite3_bind_blob(m_statement, i, value.constData(), int(value.size()), SQLITE_TRANSIENT);
}

void BareStatement::integer(int i, std::int64_t value)
{
    sqlite3_bind_int64(m_statement, i, value);
}

void BareStatement::run()
{
    // Only SQLITE_DONE passes, so a broken constraint aborts, and so does a statement that yields
    // a row.
    if (sqlite3_step(m_statement) != SQLITE_DONE)
        std::abort();
    sqlite3_reset(m_statement);
}

bool BareStatement::nextRow()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        std::abort();
    // Resetting at the end frees the statement for new bindings; calling again after false would
    // start the query over.
    sqlite3_reset(m_statement);
    return false;
}

std::int64_t BareStatement::integerAt(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

bool BareStatement::isNullAt(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QString BareStatement::textAt(int column) const
{
    // The text is fetched before its length, so the byte count is that of the UTF-8 form.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
}

// Returns a view of SQLite's own memory, valid only until the statement is stepped, reset or
// finalized; copy it to keep it longer.
QByteArrayView BareStatement::blobAt(int column) const
{
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column));
}

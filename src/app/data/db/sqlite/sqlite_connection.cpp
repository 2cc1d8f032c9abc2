/*
 * Opens a SQLCipher file with a raw key derived beforehand and hands out prepared statements, each
 * labelled with the tables it touches. The constructor works in a fixed order: key, first read of
 * the schema, foreign keys, authorizer. While a statement is prepared, the authorizer callback
 * fills the table sets that m_collecting points to. A statement that writes must also pass a check
 * of the file's pages, whose outcome is kept in m_checked or m_damage, so later writes don't
 * repeat it. Failures leave as DatabaseError, with a cause that tells damage from a key that
 * doesn't fit.
 */
#include "data/db/sqlite/sqlite_connection.h"

#include "data/db/sqlite/database_error.h"
#include "data/db/sqlite/sqlcipher_raw_key.h"

#include <cstdlib>
#include <cstring>
#include <openssl/crypto.h>
#include <sqlite3.h>

namespace tavrimo {

namespace {

bool isInternalTable(const char *name)
{
    // A null name comes from actions that concern no table. The prefix test keeps the engine's own
    // tables, such as sqlite_master, out of the reported sets.
    return name == nullptr || qstrncmp(name, "sqlite_", 7) == 0;
}

// Pages of the file that fail their authentication code under the applied key.
struct PageCheck {
    int failing = 0;
    int pages = 0;
    bool firstPageFails = false;
};

// "HMAC verification failed for page 12": the number after the last space.
int pageNamedIn(const char *line)
{
    const char *number = std::strrchr(line, ' ');
    return number ? std::atoi(number + 1) : 0;
}

// Talks to SQLite directly rather than through prepare(), which itself leads here for writing
// statements.
PageCheck checkPages(sqlite3 *db)
{
    PageCheck check;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA cipher_integrity_check;", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto *line = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
            // 24 is the length of the compared text; other rows of the report are not counted.
            if (line && qstrncmp(line, "HMAC verification failed", 24) == 0) {
                ++check.failing;
                check.firstPageFails = check.firstPageFails || pageNamedIn(line) == 1;
            }
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_file *file = nullptr;
    sqlite3_int64 size = 0;
    int pageSize = 0;
    // The size comes from the engine's own open file handle. If any of these steps fails, the page
    // size stays 0.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods
        && file->pMethods->xFileSize(file, &size) == SQLITE_OK) {
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_page_size;", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            pageSize = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    // Whole pages only: 10,000 bytes at 4096 a page count as 2. Zero means an empty file or an
    // unknown page size.
    check.pages = pageSize > 0 ? int(size / pageSize) : 0;
    return check;
}

DatabaseError damagedPages(const PageCheck &check)
{
    return DatabaseError(
        QStringLiteral("Файл базы данных повреждён: %1 из %2 страниц не читаются").arg(check.failing).arg(check.pages),
        SQLITE_CORRUPT, DatabaseError::Cause::damage);
}

} // namespace

SqliteConnection::SqliteConnection(const QString &path, const QByteArray &passphrase)
{
    const QByteArray file = path.toUtf8();
    int rc = sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually leaves a handle even when opening fails, so its message is copied out
        // before the handle is closed. The handle is null when there was no memory for it.
        const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw DatabaseError(QStringLiteral("Не удалось открыть файл базы данных: %1").arg(reason), rc);
    }
    // The destructor doesn't run for a constructor that throws, so the handler below has to close
    // the handle.
    try {
        QByteArray key = sqlcipherRawKey(path, passphrase);
        rc = sqlite3_key_v2(m_db, "main", key.constData(), int(key.size()));
        // Wiped before the result is looked at, so the key literal is cleared on the failing path
        // too.
        OPENSSL_cleanse(key.data(), std::size_t(key.size()));
        if (rc != SQLITE_OK)
            throw DatabaseError(QStringLiteral("Не удалось применить ключ базы данных"), rc);
        // The first read of the schema is where a wrong key, a foreign file or damage shows up.
        rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw unreadable(rc);
        exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
        sqlite3_set_authorizer(m_db, &SqliteConnection::authorize, this);
    } catch (...) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
}

SqliteConnection::~SqliteConnection()
{
    // With statements still alive, close_v2 puts off the real closing until the last of them is
    // finalized.
    sqlite3_close_v2(m_db);
}

DatabaseError SqliteConnection::unreadable(int rc)
{
    // A wrong key fails every page; with the right key only damaged pages fail. A file whose first
    // page the key opens and that the engine still finds malformed (cut short, say) is damaged too.
    const PageCheck check = checkPages(m_db);
    // The low byte is the primary code: the extended code 267 gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    const bool malformed = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    // With 3 failing pages of 200 the key is right and the file damaged; with 200 of 200 this test
    // doesn't hold, and the failing first page rules out the next one as well.
    if (check.failing > 0 && check.failing < check.pages)
        return damagedPages(check);
    if (malformed && check.pages > 0 && !check.firstPageFails)
        return DatabaseError(QStringLiteral("Файл базы данных повреждён: его страницы не складываются в базу данных"),
                             SQLITE_CORRUPT, DatabaseError::Cause::damage);
    return DatabaseError(
        QStringLiteral("Файл базы данных не открывается: ключ не подходит или файл не является базой данных"), rc,
        DatabaseError::Cause::unopenable);
}

// Only records and never refuses: every path returns SQLITE_OK. For the actions handled here arg1
// is the table name.
int SqliteConnection::authorize(void *self, int action, const char *arg1, const char *, const char *, const char *)
{
    auto *access = static_cast<SqliteConnection *>(self)->m_collecting;
    // Outside prepare() nothing is collected, for instance when SQLite prepares a statement again
    // by itself during a step.
    if (access == nullptr || isInternalTable(arg1))
        return SQLITE_OK;
    switch (action) {
    case SQLITE_READ:
        // SQLite reports a read for each column, and the set reduces these to one entry per table.
        access->read.insert(QString::fromUtf8(arg1));
        break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        access->written.insert(QString::fromUtf8(arg1));
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

SqliteStatement SqliteConnection::prepare(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    TableAccess access;
    m_collecting = &access;
    sqlite3_stmt *stmt = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, nullptr);
    // Cleared on success and failure alike, since it points to a local that is about to go away.
    m_collecting = nullptr;
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw engineError(rc, QString::fromUtf8(sqlite3_errmsg(m_db)), sqlite3_system_errno(m_db));
    }
    // The object owns the statement before the check below, so a throw from ensureSound() still
    // finalizes it.
    SqliteStatement statement(m_db, stmt, std::move(access));
    if (!sqlite3_stmt_readonly(stmt))
        ensureSound();
    return statement;
}

void SqliteConnection::exec(const QString &sql)
{
    SqliteStatement statement = prepare(sql);
    // Stepping to the end makes the statement take full effect; an error on the way throws.
    while (statement.step()) {}
}

void SqliteConnection::ensureSound()
{
    // A known damage is thrown again as a copy, without reading the pages a second time.
    if (m_damage)
        throw *m_damage;
    if (m_checked)
        return;
    const PageCheck check = checkPages(m_db);
    if (check.failing > 0) {
        m_damage = damagedPages(check);
        throw *m_damage;
    }
    // Set only after a check with no failing page, and not cleared again for the life of the
    // connection.
    m_checked = true;
}

int SqliteConnection::userVersion()
{
    SqliteStatement statement = prepare(QStringLiteral("PRAGMA user_version;"));
    statement.step();
    return int(statement.integer(0));
}

void SqliteConnection::setUserVersion(int version)
{
    // A pragma takes no parameters; the value is an integer of the program, never outside text.
    exec(QStringLiteral("PRAGMA user_version = %1;").arg(version));
}

int SqliteConnection::changes() const
{
    return sqlite3_changes(m_db);
}

} // namespace tavrimo

#include "data/db/sqlite/database_error.h"

#include "common/files/disk_full.h"

#include <QStringList>
#include <cerrno>
#include <sqlite3.h>

namespace tavrimo {

DatabaseError::DatabaseError(const QString &message, int sqliteCode, Cause cause)
    : std::runtime_error(message.toStdString()),
      m_sqliteCode(sqliteCode),
      m_cause(cause)
{
}

DatabaseError engineError(int sqliteCode, const QString &engineText, int systemError)
{
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return DatabaseError(QStringLiteral("Файл базы данных повреждён: %1").arg(engineText), sqliteCode,
                             DatabaseError::Cause::damage);
    // A write the file system refuses as too large reaches the engine as an I/O error.
    const bool diskFull = primary == SQLITE_FULL || (primary == SQLITE_IOERR && isDiskFullError(systemError));
    if (diskFull)
        return DatabaseError(engineText, sqliteCode, DatabaseError::Cause::diskFull);
    // The file is open by then: a file that cannot be opened is the journal a write makes beside it, in a
    // folder that no longer takes new files (its rights changed, or its disk read-only).
    const bool refusedBySystem = systemError == EACCES || systemError == EPERM || systemError == EROFS;
    const bool writeRefused = primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM
        || (primary == SQLITE_IOERR && refusedBySystem);
    return DatabaseError(engineText, sqliteCode,
                         writeRefused ? DatabaseError::Cause::writeRefused : DatabaseError::Cause::other);
}

namespace {

QString describe(const QString &table, const std::map<QString, QString> &failures)
{
    QStringList parts;
    for (const auto &[field, text] : failures)
        parts << field + QStringLiteral(": ") + text;
    return QStringLiteral("Invalid row for %1: %2").arg(table, parts.join(QStringLiteral("; ")));
}

} // namespace

InvalidRowError::InvalidRowError(const QString &table, std::map<QString, QString> failures)
    : DatabaseError(describe(table, failures)),
      m_failures(std::move(failures))
{
}

} // namespace tavrimo

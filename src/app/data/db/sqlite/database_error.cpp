#include "data/db/sqlite/database_error.h"

#include <QStringList>
#include <sqlite3.h>

namespace tavrimo {

DatabaseError::DatabaseError(const QString &message, int sqliteCode)
    : std::runtime_error(message.toStdString()),
      m_sqliteCode(sqliteCode)
{
}

DatabaseError engineError(int sqliteCode, const QString &engineText)
{
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return DatabaseError(QStringLiteral("Файл базы данных повреждён: %1").arg(engineText), sqliteCode);
    return DatabaseError(engineText, sqliteCode);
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

/*
 * Answers version queries about the linked SQLite library; the cipher's version is asked of a
 * short-lived in-memory database, and an empty string from cipherVersion() becomes the no-cipher
 * error.
 */
#include "sqlcipher_plugin.h"
#include "channels/channel_names.h"

#include <sqlite3.h>

SqlcipherPlugin::SqlcipherPlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kSqlcipher), registrar)
{
}

QString SqlcipherPlugin::cipherVersion()
{
    sqlite3 *db = nullptr;
    QString version;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW) {
            version = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
        // Must come before the close, which refuses with SQLITE_BUSY while a statement is open; a
        // null statement is a no-op.
        sqlite3_finalize(statement);
    }
    // A failed open can still leave a handle to release, so this stands outside the check.
    sqlite3_close(db);
    return version;
}

void SqlcipherPlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    if (call.method == QStringLiteral("getCipherVersion")) {
        const QString version = cipherVersion();
        if (version.isEmpty())
            result.error(QStringLiteral("no-cipher"), QStringLiteral("The cipher is not available"));
        else
            result.success(version);
    } else if (call.method == QStringLiteral("getSqliteVersion")) {
        result.success(QString::fromLatin1(sqlite3_libversion()));
    } else {
        result.notImplemented();
    }
}

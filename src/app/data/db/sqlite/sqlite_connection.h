#pragma once

#include "data/db/sqlite/sqlite_statement.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace tavrimo {

// One keyed SQLCipher connection. Not thread-safe: it belongs to the thread that opened it.
class SqliteConnection {
public:
    // Opens (or creates) the file, applies the key and switches foreign keys on.
    // Fails without changing the file when the key does not open it.
    SqliteConnection(const QString &path, const QByteArray &passphrase);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    SqliteStatement prepare(const QString &sql);
    // Runs statements without parameters or results.
    void exec(const QString &sql);

    int userVersion();
    void setUserVersion(int version);
    // Rows changed by the last finished statement.
    int changes() const;

private:
    static int authorize(void *self, int action, const char *arg1, const char *arg2, const char *, const char *);

    sqlite3 *m_db = nullptr;
    TableAccess *m_collecting = nullptr;
};

} // namespace tavrimo

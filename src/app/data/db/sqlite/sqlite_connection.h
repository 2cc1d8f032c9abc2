#pragma once

#include "data/db/sqlite/database_error.h"
#include "data/db/sqlite/sqlite_statement.h"

#include <QByteArray>
#include <QString>
#include <optional>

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

    // A statement that writes is prepared only over a file known sound (ensureSound).
    SqliteStatement prepare(const QString &sql);
    // Runs one statement without parameters; its rows, if any, are dropped.
    void exec(const QString &sql);
    // Checks every page of the file against its authentication code under the key, once: noise or a
    // change made outside the engine fails it. Fails with the damage, then and for every later call;
    // nothing is ever written into a file that fails it.
    void ensureSound();

    int userVersion();
    void setUserVersion(int version);
    // Rows changed by the last finished statement.
    int changes() const;

private:
    // Why the first read failed: damaged pages, or a key (or file) that does not fit at all.
    DatabaseError unreadable(int rc);
    static int authorize(void *self, int action, const char *arg1, const char *arg2, const char *, const char *);

    sqlite3 *m_db = nullptr;
    TableAccess *m_collecting = nullptr;
    bool m_checked = false;
    std::optional<DatabaseError> m_damage;
};

} // namespace tavrimo

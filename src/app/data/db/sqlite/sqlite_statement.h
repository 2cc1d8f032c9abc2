#pragma once

#include "data/db/sqlite/sql_value.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace tavrimo {

// Tables a statement reads and writes, as SQLite reported them while preparing it.
struct TableAccess {
    QSet<QString> read;
    QSet<QString> written;
};

// One prepared statement; finalized with the object.
class SqliteStatement {
public:
    SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt, TableAccess access);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&) = delete;
    SqliteStatement(const SqliteStatement &) = delete;

    void bindAll(const SqlParams &params);
    // Moves to the next row; false once the statement is done.
    bool step();
    void reset();

    const TableAccess &access() const { return m_access; }

    // Index of the result column named `name`, or `prefix.name` when a prefix is given; -1 when
    // absent. Called for every column of every row read, so it allocates nothing.
    int columnIndex(QByteArrayView prefix, QByteArrayView name) const;
    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    // The column's bytes without a copy: valid until the statement steps, resets or is finalised.
    QByteArrayView blobView(int column) const;
    // The column as stored: NULL, integer, text or blob.
    SqlValue value(int column) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
    TableAccess m_access;
    std::vector<QByteArray> m_columnNames;
};

} // namespace tavrimo

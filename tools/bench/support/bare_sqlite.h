#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tavrimo {
struct TableSpec;
}

// The baseline of the database benchmarks: the SQLCipher C API and nothing else. Any failure
// aborts, as a benchmark over a broken baseline means nothing.
class BareDatabase {
public:
    // Opens the encrypted file and creates the tables when missing.
    BareDatabase(const std::string &path, const QByteArray &passphrase,
                 std::initializer_list<const tavrimo::TableSpec *> tables);
    ~BareDatabase();
    BareDatabase(const BareDatabase &) = delete;
    BareDatabase &operator=(const BareDatabase &) = delete;

    void exec(const char *sql);
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// One prepared statement for the life of a loop.
class BareStatement {
public:
    BareStatement(const BareDatabase &db, const char *sql);
    ~BareStatement();
    BareStatement(const BareStatement &) = delete;
    BareStatement &operator=(const BareStatement &) = delete;

    void text(int i, const QString &value);
    void optionalText(int i, const std::optional<QString> &value);
    void blob(int i, const QByteArray &value);
    void integer(int i, std::int64_t value);
    // Steps a statement that returns no rows, then resets it for the next values.
    void run();
    // Steps to the next row of a query; false past the last one, the statement then reset.
    bool nextRow();
    std::int64_t integerAt(int column) const;
    bool isNullAt(int column) const;
    QString textAt(int column) const;
    QByteArrayView blobAt(int column) const;

private:
    sqlite3_stmt *m_statement = nullptr;
};

#pragma once

#include <QString>
#include <map>
#include <stdexcept>

namespace tavrimo {

// A failure of the database engine or of the database layer, with a readable text.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString &message, int sqliteCode = 0);
    int sqliteCode() const { return m_sqliteCode; }

private:
    int m_sqliteCode;
};

// A failure reported by the engine; damaged pages read after the open are named as such.
DatabaseError engineError(int sqliteCode, const QString &engineText);

// Stored bytes that no longer decode: the rows hold what was written once, so writing them again
// from their source is the cure.
class DamagedContentError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A row refused before writing: failure text per row field name.
class InvalidRowError : public DatabaseError {
public:
    explicit InvalidRowError(const QString &table, std::map<QString, QString> failures);
    const std::map<QString, QString> &failures() const { return m_failures; }

private:
    std::map<QString, QString> m_failures;
};

} // namespace tavrimo

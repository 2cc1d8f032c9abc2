#pragma once

#include <QString>
#include <map>
#include <stdexcept>

namespace tavrimo {

// A failure of the database engine or of the database layer, with a readable text.
class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        other,
        // The file the key opens is damaged: what it holds cannot be read as a database.
        damage,
        // The key opens nothing of the file: another key wrote it, or what the key is derived from at its
        // start is damaged, or it is no database at all. The cases look alike.
        unopenable,
        // The disk refused to let a file grow: no room, a quota, or a file-size limit.
        diskFull,
        // The folder or its disk refuses writes: no permission, or a read-only disk.
        writeRefused,
    };

    explicit DatabaseError(const QString &message, int sqliteCode = 0, Cause cause = Cause::other);
    int sqliteCode() const { return m_sqliteCode; }
    bool isDamage() const { return m_cause == Cause::damage; }
    bool isUnopenable() const { return m_cause == Cause::unopenable; }
    bool isDiskFull() const { return m_cause == Cause::diskFull; }
    bool isWriteRefused() const { return m_cause == Cause::writeRefused; }

private:
    int m_sqliteCode;
    Cause m_cause;
};

// A failure reported by the engine; damaged pages read after the open are named as such.
// `systemError` is the errno of the engine's last failed system call.
DatabaseError engineError(int sqliteCode, const QString &engineText, int systemError = 0);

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

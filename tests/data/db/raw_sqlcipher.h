/*
 * Opens a database file directly through the SQLite C API and returns query results as plain
 * strings that a test can compare with literals. The constructor sets the key before any statement
 * runs, and every statement then uses the one connection that the object owns until it is
 * destroyed. Failures arrive as std::runtime_error, except from tryExec, which hands back the
 * result code.
 */
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// The bare SQLCipher API, for building and inspecting files independently of the database layer.
class RawSqlcipher {
public:
    RawSqlcipher(const std::string &path, const std::string &key)
    {
        if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
            throw std::runtime_error("cannot open");
        // The key must be set before the first statement touches the file. sqlite3_key does not
        // test it against the file, so a wrong key shows up when a later statement reads a page.
        if (!key.empty())
            sqlite3_key(m_db, key.data(), int(key.size()));
    }
    ~RawSqlcipher() { sqlite3_close(m_db); }
    RawSqlcipher(const RawSqlcipher &) = delete;
    RawSqlcipher &operator=(const RawSqlcipher &) = delete;

    // Returns the SQLite result code instead of throwing, so tests can expect failures.
    int tryExec(const std::string &sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }

    void exec(const std::string &sql)
    {
        char *message = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            // Copied before the free below, because SQLite allocated the message; sqlite3_free
            // accepts null.
            const std::string text = message ? message : "error";
            sqlite3_free(message);
            throw std::runtime_error(text + " in: " + sql);
        }
    }

    // Every row of a query, each column rendered as text ("NULL" for NULL, "x'..'" for blobs).
    std::vector<std::vector<std::string>> rows(const std::string &sql)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + sql);
        std::vector<std::vector<std::string>> result;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_NULL:
                    row.emplace_back("NULL");
                    break;
                case SQLITE_BLOB: {
                    const auto *bytes = static_cast<const unsigned char *>(sqlite3_column_blob(stmt, i));
                    std::string hex = "x'";
                    // Two digits a byte, high half first: 171 splits into 10 and 11 and gives
                    // "ab". A zero-length blob skips the loop, so its pointer is not read and the
                    // result is x''.
                    for (int b = 0; b < sqlite3_column_bytes(stmt, i); ++b) {
                        static const char digits[] = "0123456789abcdef";
                        hex += digits[bytes[b] >> 4];
                        hex += digits[bytes[b] & 15];
                    }
                    row.push_back(hex + "'");
                    break;
                }
                default:
                    row.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
                }
            }
            result.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        return result;
    }

    // Takes the first column of the first row and ignores the rest. A stored NULL comes back as
    // the text "NULL", while a result without rows throws.
    std::string scalar(const std::string &sql)
    {
        const auto all = rows(sql);
        if (all.empty() || all.front().empty())
            throw std::runtime_error("no value: " + sql);
        return all.front().front();
    }

private:
    sqlite3 *m_db = nullptr;
};

} // namespace testing_support

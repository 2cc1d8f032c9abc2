/*
 * Gives database tests a VelmoraDatabase in a temporary folder, with helpers to open, close and
 * reopen it, to run work on its thread and to insert sample courses. A test calls open() before
 * db(), run() or insertCourse(). The file stays in place after close(), so it can be reopened or
 * examined from outside.
 */
#pragma once

#include "data/db/schema/velmora_database.h"
#include "support/await.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

inline const QByteArray kTestPassphrase = "test-passphrase-0123456789abcd";

// A fresh database file in its own temporary folder.
class DatabaseFixture : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("velmora.db")); }
    std::string rawPath() const { return path().toStdString(); }

    // The new database is constructed before the old pointer is replaced, so call close() before
    // reopening, or two databases use the file for a moment.
    tavrimo::VelmoraDatabase &open(const QByteArray &passphrase = kTestPassphrase)
    {
        m_db = std::make_unique<tavrimo::VelmoraDatabase>(path(), passphrase);
        return *m_db;
    }
    void close() { m_db.reset(); }
    // Valid only between open() and close(); the pointer is null otherwise.
    tavrimo::VelmoraDatabase &db() { return *m_db; }

    // Reads the file as it lies on disk, still encrypted.
    QByteArray fileBytes() const
    {
        QFile file(path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Runs synchronous work on the database thread and waits for it.
    template <typename F>
    auto run(F work)
    {
        return await(db().doInBackground(std::move(work)));
    }

    // Defined below the class because it needs course().
    void insertCourse(const QString &id, bool current = false);

private:
    // Declared before m_db so that it is destroyed after it: the database closes before its folder
    // is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<tavrimo::VelmoraDatabase> m_db;
};

// The texts are derived from the id, so "c1" gives the name "Курс c1" and the file "c1.bin".
inline tavrimo::CoursesTableData course(const QString &id, bool current = false)
{
    return {tavrimo::CourseId{id},
            QStringLiteral("Курс ") + id,
            QStringLiteral("Раздел"),
            id + QStringLiteral(".bin"),
            3,
            1700000000000,
            true,
            false,
            current};
}

// Inserts a course row through any executor: the database, or a transaction's handle.
inline QCoro::Task<> insertCourseThrough(tavrimo::DatabaseExecutor &executor, QString id)
{
    // The row is captured by value, because the work runs later on the database thread.
    auto task = executor.doInBackground(
        [row = course(id)](tavrimo::SqlExecutor &e) { e.insert(row.table(), row.toColumns()); });
    co_await std::move(task);
}

inline void DatabaseFixture::insertCourse(const QString &id, bool current)
{
    const auto row = course(id, current);
    run([row](tavrimo::SqlExecutor &e) { e.insert(row.table(), row.toColumns()); });
}

} // namespace testing_support

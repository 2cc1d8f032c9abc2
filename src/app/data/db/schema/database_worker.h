#pragma once

#include "data/db/query/sql_executor.h"

#include <QObject>
#include <QThread>
#include <exception>
#include <functional>
#include <memory>

namespace tavrimo {

// What one job on the database thread did: the tables it touched and its failure, if any.
struct JobResult {
    TableAccess access;
    std::exception_ptr error;
};

// Lives on the database thread and owns the connection; every statement runs here.
class DatabaseWorker : public QObject {
    Q_OBJECT
public:
    DatabaseWorker() = default;
    ~DatabaseWorker() override;

    // Opens, keys and migrates the file; a failure is kept and given to every later job.
    void open(const QString &path, const QByteArray &passphrase);
    JobResult run(const std::function<void(SqlExecutor &)> &job);
    void close();

private:
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<SqlExecutor> m_executor;
    std::exception_ptr m_openError;
};

// The one thread that owns the connection; jobs run in the order they were posted.
class DatabaseThread {
public:
    DatabaseThread(const QString &path, const QByteArray &passphrase);
    ~DatabaseThread();
    DatabaseThread(const DatabaseThread &) = delete;
    DatabaseThread &operator=(const DatabaseThread &) = delete;

    void post(std::function<void(DatabaseWorker &)> job);
    // Runs every job already posted, closes the connection and ends the thread; later calls do nothing.
    void stop();

private:
    QThread m_thread;
    DatabaseWorker *m_worker;
    bool m_stopped = false;
};

} // namespace tavrimo

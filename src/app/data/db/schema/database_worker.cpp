/*
 * Confines the SQLite connection to one thread and feeds it jobs through that thread's Qt event
 * queue. DatabaseThread creates the worker, moves it over and posts open() first, so later jobs
 * find the file opened or its error stored. Failures are returned as exception pointers in
 * JobResult instead of being thrown into the event loop.
 */
#include "data/db/schema/database_worker.h"

#include "common/logging/log_categories.h"
#include "data/db/schema/migration_strategy.h"
#include "data/db/schema/velmora_schema.h"
#include "data/db/sqlite/database_error.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

namespace tavrimo {

DatabaseWorker::~DatabaseWorker()
{
    close();
}

void DatabaseWorker::open(const QString &path, const QByteArray &passphrase)
{
    // A plain line on standard output: debug lines are discarded in this build.
    std::fputs("open native database\n", stdout);
    std::fflush(stdout);
    QElapsedTimer stopwatch;
    stopwatch.start();
    const QFileInfo file(path);
    if (file.exists())
        qCDebug(lcDb).noquote() << "Database size:" << double(file.size()) / 1024 / 1024 << "MB";
    try {
        m_connection = std::make_unique<SqliteConnection>(path, passphrase);
        m_executor = std::make_unique<SqlExecutor>(*m_connection, velmoraSchema());
        MigrationStrategy::run(*m_executor, [] { return QDateTime::currentMSecsSinceEpoch(); });
        // Drops the table access recorded while migrating, so the first job does not report those
        // tables as its own.
        m_executor->takeAccess();
        qCDebug(lcDb).noquote() << QStringLiteral("Database opened in %1ms").arg(stopwatch.elapsed());
    } catch (...) {
        m_openError = std::current_exception();
        // The executor was built on a reference to the connection, so it goes first, here and in
        // close().
        m_executor.reset();
        m_connection.reset();
    }
}

JobResult DatabaseWorker::run(const std::function<void(SqlExecutor &)> &job)
{
    // A failed open also leaves m_executor null, so this check comes first to report the real
    // cause and not a closed database.
    if (m_openError)
        return {{}, m_openError};
    if (!m_executor)
        return {{}, std::make_exception_ptr(DatabaseError(QStringLiteral("База данных закрыта")))};
    JobResult result;
    try {
        job(*m_executor);
    } catch (...) {
        result.error = std::current_exception();
    }
    // Taken after a failure too; otherwise the tables of a failed job would be reported by the
    // next one.
    result.access = m_executor->takeAccess();
    return result;
}

void DatabaseWorker::close()
{
    m_executor.reset();
    m_connection.reset();
}

DatabaseThread::DatabaseThread(const QString &path, const QByteArray &passphrase) : m_worker(new DatabaseWorker)
{
    m_thread.setObjectName(QStringLiteral("database"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    post([path, passphrase](DatabaseWorker &worker) { worker.open(path, passphrase); });
}

DatabaseThread::~DatabaseThread()
{
    stop();
    // Plain delete is fine from this thread because stop() has waited for the worker's thread to
    // end.
    delete m_worker;
}

void DatabaseThread::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    // Closing runs after every job already posted; the thread ends with it.
    post([](DatabaseWorker &worker) {
        worker.close();
        QThread::currentThread()->quit();
    });
    m_thread.wait();
}

void DatabaseThread::post(std::function<void(DatabaseWorker &)> job)
{
    // Queued even when the caller is already on the database thread, so a job posted from within a
    // job waits its turn and does not run nested.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, job = std::move(job)] { job(*worker); }, Qt::QueuedConnection);
}

} // namespace tavrimo

#include "moc_database_worker.cpp"

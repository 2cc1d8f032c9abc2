#pragma once

#include "data/db/async_lock.h"
#include "data/db/database_executor.h"
#include "data/db/database_worker.h"

#include <QObject>
#include <QSet>
#include <memory>

namespace tavrimo {

template <typename T>
class WatchedQuery;

// The application's encrypted database. Opening starts at construction on the database thread;
// every statement issued before the open finishes waits for it, and a failed open fails them all.
class VelmoraDatabase : public QObject, public DatabaseExecutor {
    Q_OBJECT
public:
    VelmoraDatabase(const QString &path, const QByteArray &passphrase, QObject *parent = nullptr);
    ~VelmoraDatabase() override;

    // The application's database: "velmora.db" in the application data folder, with the built-in key.
    static std::unique_ptr<VelmoraDatabase> createDB();

    // Runs a job outside any transaction and reports the tables it read (watched queries use it).
    QCoro::Task<TableAccess> runTracked(std::function<void(SqlExecutor &)> job);

    // A query that runs now and again after every committed write to a table it reads.
    template <typename F>
    auto watch(F query) -> std::unique_ptr<WatchedQuery<std::invoke_result_t<F, SqlExecutor &>>>;
    std::unique_ptr<WatchedQuery<std::int64_t>> watchQuestionsCount(const QString &courseId);
    std::unique_ptr<WatchedQuery<std::int64_t>> watchMultiCasesCount(const QString &courseId);

Q_SIGNALS:
    // Committed writes, on the UI thread.
    void tablesChanged(const QSet<QString> &tables);

protected:
    QCoro::Task<> runJob(std::function<void(SqlExecutor &)> job) override;
    QCoro::Task<> runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)> action) override;

private:
    friend class DatabaseTransaction;
    // Sends a job to the database thread and resumes on this object's thread.
    QCoro::Task<JobResult> post(std::function<void(SqlExecutor &)> job);
    void notify(const QSet<QString> &tables);

    DatabaseThread m_thread;
    AsyncLock m_lock;
};

} // namespace tavrimo

#include "data/db/watched_query.h"

namespace tavrimo {

template <typename F>
auto VelmoraDatabase::watch(F query) -> std::unique_ptr<WatchedQuery<std::invoke_result_t<F, SqlExecutor &>>>
{
    using T = std::invoke_result_t<F, SqlExecutor &>;
    return std::make_unique<WatchedQuery<T>>(*this, std::function<T(SqlExecutor &)>(std::move(query)));
}

} // namespace tavrimo

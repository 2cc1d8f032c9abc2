#pragma once

#include "common/async/unawaited_failure.h"
#include "common/reactive/stream.h"
#include "data/db/query/async_lock.h"
#include "data/db/schema/database_executor.h"
#include "data/db/schema/database_worker.h"
#include "data/db/sqlite/database_error.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tavrimo {

template <typename T>
class WatchedQuery;

// The application's encrypted database. Opening starts at construction on the database thread;
// every statement issued before the open finishes waits for it, and a failed open fails them all.
// Work sent here from inside an open transaction (any code its action awaits, e.g. repositories
// called from an AtomicOperation) joins that transaction; work from anywhere else waits for it.
class VelmoraDatabase : public QObject, public DatabaseExecutor {
    Q_OBJECT
public:
    VelmoraDatabase(const QString &path, const QByteArray &passphrase, QObject *parent = nullptr);
    // Closes first: no coroutine is left waiting on a database that is gone.
    ~VelmoraDatabase() override;

    // Ends the database's work before it goes: every job already sent runs, and the coroutines
    // waiting on it (for an answer, or for their turn) resume here and finish; work they send from
    // then on ends with AbandonedWait. An owner closes it while the users of those coroutines still
    // live, as they resume into them. Later calls do nothing.
    void close();
    bool isClosed() const { return m_closed; }

    // The application's database: "velmora.db" in the documents folder.
    static std::unique_ptr<VelmoraDatabase> createDB(const QString &documentsFolder, const QByteArray &passphrase);

    // Runs a job outside any transaction (after the open one, if any) and reports the tables it
    // read (watched queries use it). A yielding job lets every other job go first, also those sent
    // while it waits.
    QCoro::Task<TableAccess> runTracked(std::function<void(SqlExecutor &)> job,
                                        AsyncLock::Turn turn = AsyncLock::Turn::inOrder);

    // Like doInBackground, but yielding to every other job: a step of a long load, which must keep
    // what a screen waits for waiting no longer than one step. Inside a transaction it simply joins it.
    template <typename F>
    auto doYielding(F computation) -> QCoro::Task<std::invoke_result_t<F, SqlExecutor &>>
    {
        return computeThrough(std::move(computation), [this](std::function<void(SqlExecutor &)> job) {
            return runJobYielding(std::move(job));
        });
    }

    // A query that runs now and again after every committed write to a table it reads.
    template <typename F>
    auto watchQuery(F query) -> std::unique_ptr<WatchedQuery<std::invoke_result_t<F, SqlExecutor &>>>;
    // The same as a stream: each listener gets the query's first value once it has run, then
    // every new one; a failed run is reported and handed to the listener as a DatabaseError, and
    // leaves it with its last value. Closing drops the listeners (a wait on one ends), and a
    // listener that comes after the close is dropped at once.
    template <typename F>
    auto watch(F query) -> Stream<std::invoke_result_t<F, SqlExecutor &>>;

    // Completes once the file is known sound: checked whole once a run, before its first write at the
    // latest. Fails with the damage otherwise; nothing is written into a damaged file. A yielding check
    // lets every other job go first, as it holds the database for as long as it reads the file.
    QCoro::Task<> ensureSound(AsyncLock::Turn turn = AsyncLock::Turn::inOrder);

    Stream<std::int64_t> watchQuestionsCount(const CourseId &courseId);
    Stream<std::int64_t> watchMultiCasesCount(const CourseId &courseId);

Q_SIGNALS:
    // Committed writes, on the UI thread.
    void tablesChanged(const QSet<QString> &tables);
    // At the end of close(): nothing changes any more.
    void closed();

protected:
    bool event(QEvent *event) override;
    QCoro::Task<> runJob(std::function<void(SqlExecutor &)> job) override;
    QCoro::Task<> runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)> action) override;

private:
    QCoro::Task<> runJobYielding(std::function<void(SqlExecutor &)> job);
    friend class DatabaseTransaction;
    // Sends a job to the database thread and resumes on this object's thread in the given context;
    // once closed, throws AbandonedWait.
    QCoro::Task<JobResult> post(std::function<void(SqlExecutor &)> job, TransactionContextPtr resumeIn);
    QString nextSavepointName();
    void notify(const QSet<QString> &tables);

    DatabaseThread m_thread;
    AsyncLock m_lock;
    quint64 m_savepoints = 0;
    bool m_closed = false;
    // Answers and turns delivered here; closing delivers until none is left.
    quint64 m_deliveries = 0;
};

} // namespace tavrimo

#include "data/db/schema/watched_query.h"

namespace tavrimo {

template <typename F>
auto VelmoraDatabase::watchQuery(F query) -> std::unique_ptr<WatchedQuery<std::invoke_result_t<F, SqlExecutor &>>>
{
    using T = std::invoke_result_t<F, SqlExecutor &>;
    return std::make_unique<WatchedQuery<T>>(*this, std::function<T(SqlExecutor &)>(std::move(query)));
}

template <typename F>
auto VelmoraDatabase::watch(F query) -> Stream<std::invoke_result_t<F, SqlExecutor &>>
{
    using T = std::invoke_result_t<F, SqlExecutor &>;
    return Stream<T>([database = QPointer<VelmoraDatabase>(this), query](typename Stream<T>::Listener listener,
                                                                         typename Stream<T>::FailureListener failed) {
        if (!database || database->isClosed())
            return Subscription();
        auto watcher = database->watchQuery(query);
        WatchedQuery<T> *const raw = watcher.get();
        // Held apart from the connections, so that closing drops them in our own code, not inside Qt's
        // disconnection, as the waits they end resume at once. A listener may close the database: each
        // delivery calls a copy.
        using Listeners = std::pair<typename Stream<T>::Listener, typename Stream<T>::FailureListener>;
        auto listeners = std::make_shared<Listeners>(std::move(listener), std::move(failed));
        QObject::connect(raw, &WatchedQueryBase::updated, raw, [raw, listeners] {
            const auto deliver = listeners->first;
            deliver(*raw->value());
        });
        QObject::connect(raw, &WatchedQueryBase::failed, raw, [raw, listeners] {
            const DatabaseError error = *raw->failure();
            reportUnawaitedFailure(QStringLiteral("Watched query"), error);
            const auto fail = listeners->second;
            fail(std::make_exception_ptr(error));
        });
        // A closed database runs the query no more.
        QObject::connect(database, &VelmoraDatabase::closed, raw,
                         [listeners] { const Listeners dropped = std::exchange(*listeners, {}); });
        // A listener may cancel from inside its own delivery: silence the watcher now, delete it later.
        return Subscription([raw = watcher.release()] {
            raw->disconnect();
            raw->deleteLater();
        });
    });
}

} // namespace tavrimo

#include "data/db/schema/velmora_database.h"

#include "data/db/schema/database_transaction.h"
#include "data/db/schema/named_queries.h"

#include "common/async/abandoned_wait.h"

#include <QCoreApplication>
#include <QDir>
#include <coroutine>

namespace tavrimo {

namespace {

// Runs one job on the database thread and resumes the awaiting coroutine on the context's thread,
// in the given transaction context.
class JobAwaiter {
public:
    JobAwaiter(DatabaseThread &thread, QObject *context, std::function<void(SqlExecutor &)> job,
               TransactionContextPtr resumeIn)
        : m_thread(thread),
          m_context(context),
          m_job(std::move(job)),
          m_resumeIn(std::move(resumeIn))
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        m_thread.post([this, awaiting](DatabaseWorker &worker) {
            m_result = worker.run(m_job);
            QMetaObject::invokeMethod(
                m_context,
                [awaiting, resumeIn = m_resumeIn] {
                    TransactionContextScope scope(resumeIn);
                    awaiting.resume();
                },
                Qt::QueuedConnection);
        });
    }
    JobResult await_resume() { return std::move(m_result); }

private:
    DatabaseThread &m_thread;
    QObject *m_context;
    std::function<void(SqlExecutor &)> m_job;
    TransactionContextPtr m_resumeIn;
    JobResult m_result;
};

} // namespace

VelmoraDatabase::VelmoraDatabase(const QString &path, const QByteArray &passphrase, QObject *parent)
    : QObject(parent),
      m_thread(path, passphrase),
      m_lock(this)
{
}

VelmoraDatabase::~VelmoraDatabase()
{
    close();
}

void VelmoraDatabase::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_thread.stop();
    // The answers of the jobs that ran, and the lock turns handed on as their coroutines finish, are
    // all posted to this object; a turn delivered may post another, so this goes on until a pass
    // delivers nothing.
    quint64 delivered = 0;
    do {
        delivered = m_deliveries;
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    } while (delivered != m_deliveries);
    Q_EMIT closed();
}

bool VelmoraDatabase::event(QEvent *event)
{
    if (event->type() == QEvent::MetaCall)
        ++m_deliveries;
    return QObject::event(event);
}

std::unique_ptr<VelmoraDatabase> VelmoraDatabase::createDB(const QString &documentsFolder, const QByteArray &passphrase)
{
    return std::make_unique<VelmoraDatabase>(QDir(documentsFolder).filePath(QStringLiteral("velmora.db")), passphrase);
}

QCoro::Task<JobResult> VelmoraDatabase::post(std::function<void(SqlExecutor &)> job, TransactionContextPtr resumeIn)
{
    if (m_closed)
        throw AbandonedWait{};
    JobAwaiter awaiter(m_thread, this, std::move(job), std::move(resumeIn));
    co_return co_await awaiter;
}

QString VelmoraDatabase::nextSavepointName()
{
    // Never reused while the database is open, so savepoints started side by side never meet.
    return QStringLiteral("sp%1").arg(++m_savepoints);
}

void VelmoraDatabase::notify(const QSet<QString> &tables)
{
    if (!tables.isEmpty())
        Q_EMIT tablesChanged(tables);
}

QCoro::Task<TableAccess> VelmoraDatabase::runTracked(std::function<void(SqlExecutor &)> job, AsyncLock::Turn turn)
{
    co_await m_lock.lock(turn);
    AsyncLockRelease release{m_lock};
    auto task = post(std::move(job), currentTransactionContext());
    JobResult result = co_await std::move(task);
    notify(result.access.written);
    if (result.error)
        std::rethrow_exception(result.error);
    co_return std::move(result.access);
}

QCoro::Task<> VelmoraDatabase::runJob(std::function<void(SqlExecutor &)> job)
{
    if (DatabaseTransaction *joined = currentTransaction()) {
        auto inside = joined->runJob(std::move(job));
        co_await std::move(inside);
        co_return;
    }
    auto task = runTracked(std::move(job));
    co_await std::move(task);
}

QCoro::Task<> VelmoraDatabase::runJobYielding(std::function<void(SqlExecutor &)> job)
{
    // The transaction holds the lock: waiting for a turn behind it would never end.
    if (currentTransaction()) {
        auto inside = runJob(std::move(job));
        co_await std::move(inside);
        co_return;
    }
    auto task = runTracked(std::move(job), AsyncLock::Turn::yielding);
    co_await std::move(task);
}

QCoro::Task<> VelmoraDatabase::runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)> action)
{
    if (DatabaseTransaction *joined = currentTransaction()) {
        auto savepoint = joined->runTransaction(std::move(action));
        co_await std::move(savepoint);
        co_return;
    }
    co_await m_lock.lock();
    AsyncLockRelease release{m_lock};
    DatabaseTransaction tx(*this, nullptr);
    auto begin = tx.control(QStringLiteral("BEGIN EXCLUSIVE;"), currentTransactionContext());
    co_await std::move(begin);
    auto inner = runInside(tx, std::move(action), QStringLiteral("COMMIT;"), QStringLiteral("ROLLBACK;"));
    std::exception_ptr failure;
    try {
        co_await std::move(inner);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A write the disk refused in the middle of a commit leaves the engine unable to roll back: it keeps
        // the journal, and the pages it half wrote, until its next read plays the journal back. That read
        // is made now, so the file is whole again and the disk has its room back at once.
        auto settling = tx.control(QStringLiteral("SELECT count(*) FROM sqlite_master;"), currentTransactionContext());
        try {
            co_await std::move(settling);
        } catch (...) {
            // The transaction's own failure is what counts.
        }
        std::rethrow_exception(failure);
    }
    notify(tx.writtenTables());
}

QCoro::Task<> VelmoraDatabase::ensureSound(AsyncLock::Turn turn)
{
    std::function<void(SqlExecutor &)> check = [](SqlExecutor &e) { e.connection().ensureSound(); };
    auto checking = turn == AsyncLock::Turn::yielding ? runJobYielding(std::move(check)) : runJob(std::move(check));
    co_await std::move(checking);
}

Stream<std::int64_t> VelmoraDatabase::watchQuestionsCount(const CourseId &courseId)
{
    return watch([courseId](SqlExecutor &e) { return queries::getQuestionsCount(e, courseId); });
}

Stream<std::int64_t> VelmoraDatabase::watchMultiCasesCount(const CourseId &courseId)
{
    return watch([courseId](SqlExecutor &e) { return queries::getMultiCasesCount(e, courseId); });
}

} // namespace tavrimo

#include "moc_velmora_database.cpp"

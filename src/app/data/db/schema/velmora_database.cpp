#include "data/db/schema/velmora_database.h"

#include "data/db/schema/database_transaction.h"
#include "data/db/schema/named_queries.h"

#include "common/async/resumable_wait.h"

#include <QCoreApplication>
#include <QDir>
#include <coroutine>

namespace tavrimo {

namespace {

// Runs one job on the database thread and resumes the awaiting coroutine on the context's thread,
// in the given transaction context. An answer that can no longer be delivered (the thread had
// stopped, or the context went away with the answer queued) ends the wait with AbandonedWait.
class JobAwaiter {
public:
    using Wait = detail::ResumableWait<JobResult>;

    JobAwaiter(DatabaseThread &thread, QObject *context, std::function<void(SqlExecutor &)> job,
               TransactionContextPtr resumeIn)
        : m_thread(thread),
          m_context(context),
          m_job(std::move(job)),
          m_resumeIn(std::move(resumeIn))
    {
    }
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> awaiting)
    {
        auto callback = std::make_unique<Wait::Callback>(m_wait);
        m_thread.post([callback = std::shared_ptr<Wait::Callback>(std::move(callback)), job = std::move(m_job),
                       context = m_context, resumeIn = m_resumeIn](DatabaseWorker &worker) mutable {
            // Moved on, so the answer's lambda holds the only reference and its end abandons the wait.
            QMetaObject::invokeMethod(
                context,
                [callback = std::move(callback), resumeIn = std::move(resumeIn), result = worker.run(job)]() mutable {
                    TransactionContextScope scope(resumeIn);
                    callback->wait().succeed(std::move(result));
                },
                Qt::QueuedConnection);
        });
        return m_wait->suspend(awaiting);
    }
    JobResult await_resume() { return m_wait->take(); }

private:
    DatabaseThread &m_thread;
    QObject *m_context;
    std::function<void(SqlExecutor &)> m_job;
    TransactionContextPtr m_resumeIn;
    std::shared_ptr<Wait> m_wait = std::make_shared<Wait>();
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
    // Once the thread stops every job sent has run. The answers still queued here are dropped now,
    // while the locks their coroutines hold are still alive, and those coroutines end with AbandonedWait.
    m_thread.stop();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

std::unique_ptr<VelmoraDatabase> VelmoraDatabase::createDB(const QString &documentsFolder, const QByteArray &passphrase)
{
    return std::make_unique<VelmoraDatabase>(QDir(documentsFolder).filePath(QStringLiteral("velmora.db")), passphrase);
}

QCoro::Task<JobResult> VelmoraDatabase::post(std::function<void(SqlExecutor &)> job, TransactionContextPtr resumeIn)
{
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

QCoro::Task<TableAccess> VelmoraDatabase::runTracked(std::function<void(SqlExecutor &)> job)
{
    co_await m_lock.lock();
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
    co_await std::move(inner);
    notify(tx.writtenTables());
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

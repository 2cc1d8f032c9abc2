/*
 * Keeps a query's value current. onTablesChanged decides whether a committed write matters, and
 * rerun sends the job through runTracked, stores the tables it read, publishes the value and emits
 * the signals. m_running and m_pending keep runs from overlapping.
 */
#include "data/db/schema/watched_query.h"

#include "data/db/schema/velmora_database.h"

namespace tavrimo {

WatchedQueryBase::WatchedQueryBase(VelmoraDatabase &database, std::function<void(SqlExecutor &)> job)
    : m_database(database),
      m_job(std::move(job))
{
    connect(&database, &VelmoraDatabase::tablesChanged, this, &WatchedQueryBase::onTablesChanged);
}

void WatchedQueryBase::start()
{
    // Left to the derived constructor, as publish() is not available while the base is being
    // built.
    rerun();
}

void WatchedQueryBase::onTablesChanged(const QSet<QString> &tables)
{
    if (!m_failure && !m_tables.intersects(tables))
        return;
    // Three changes during one run lead to a single further run, since m_pending is only a flag.
    if (m_running)
        m_pending = true;
    else
        rerun();
}

QCoro::Task<> WatchedQueryBase::rerun()
{
    // A listener may end the watch from inside a signal: check after each one.
    QPointer<WatchedQueryBase> self(this);
    m_running = true;
    do {
        // Cleared before the job is sent, so a change reported while it runs still causes another
        // pass.
        m_pending = false;
        auto task = m_database.runTracked(m_job);
        try {
            const TableAccess access = co_await std::move(task);
            // The watch may also be deleted during the wait, and then no member may be touched.
            if (!self)
                co_return;
            m_tables = access.read;
            m_failure.reset();
            publish();
            Q_EMIT updated();
        } catch (const DatabaseError &e) {
            if (!self)
                co_return;
            m_failure = e;
            Q_EMIT failed(error());
        } catch (const std::exception &e) {
            if (!self)
                co_return;
            // Wrapped so that failure() has one error type whatever the job threw.
            m_failure = DatabaseError(QString::fromUtf8(e.what()));
            Q_EMIT failed(error());
        }
        if (!self)
            co_return;
        Q_EMIT settled();
        if (!self)
            co_return;
    } while (m_pending);
    m_running = false;
}

} // namespace tavrimo

#include "moc_watched_query.cpp"

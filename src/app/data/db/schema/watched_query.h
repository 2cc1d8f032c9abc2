#pragma once

#include "data/db/query/sql_executor.h"
#include "data/db/sqlite/database_error.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace tavrimo {

class VelmoraDatabase;

// Re-runs a query after every committed write to the tables it read and publishes the new
// value on the UI thread. The first run starts at construction. After a failed run the tables it
// reads are unknown, so any committed write runs it again.
class WatchedQueryBase : public QObject {
    Q_OBJECT
public:
    // The failure of the last run, until a run succeeds: the engine's own error with its cause, so that
    // whoever the failure reaches can tell a damaged or unopenable file from any other failure.
    const std::optional<DatabaseError> &failure() const { return m_failure; }
    QString error() const { return m_failure ? QString::fromUtf8(m_failure->what()) : QString(); }

Q_SIGNALS:
    void updated();
    void failed(const QString &message);
    // After every run, successful or not.
    void settled();

protected:
    WatchedQueryBase(VelmoraDatabase &database, std::function<void(SqlExecutor &)> job);
    void start();
    virtual void publish() = 0;

private:
    void onTablesChanged(const QSet<QString> &tables);
    QCoro::Task<> rerun();

    VelmoraDatabase &m_database;
    std::function<void(SqlExecutor &)> m_job;
    QSet<QString> m_tables;
    std::optional<DatabaseError> m_failure;
    bool m_running = false;
    bool m_pending = false;
};

template <typename T>
class WatchedQuery final : public WatchedQueryBase {
public:
    WatchedQuery(VelmoraDatabase &database, std::function<T(SqlExecutor &)> query)
        : WatchedQuery(database, std::move(query), std::make_shared<std::optional<T>>())
    {
    }

    // The latest value; empty until the first run has finished.
    const std::optional<T> &value() const { return m_value; }

    // The current value, or the first one once it arrives; a failed first run throws.
    QCoro::Task<T> first()
    {
        while (!m_value) {
            if (failure())
                throw *failure();
            auto settledSignal = qCoro(this, &WatchedQueryBase::settled);
            co_await std::move(settledSignal);
        }
        co_return T(*m_value); // a copy: co_return would move the member out
    }

private:
    // The slot is filled on the database thread and read here once the run has finished.
    WatchedQuery(VelmoraDatabase &database, std::function<T(SqlExecutor &)> query,
                 std::shared_ptr<std::optional<T>> slot)
        : WatchedQueryBase(database, [slot, query = std::move(query)](SqlExecutor &e) { *slot = query(e); }),
          m_slot(std::move(slot))
    {
        start();
    }

    void publish() override { m_value = std::move(*m_slot); }

    std::shared_ptr<std::optional<T>> m_slot;
    std::optional<T> m_value;
};

} // namespace tavrimo

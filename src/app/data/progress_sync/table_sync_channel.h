#pragma once

#include "data/db/schema/velmora_database.h"
#include "domain/progress_sync/progress_sync_channel.h"

namespace tavrimo {

// The SQL of one table's sync: the dirty rows, the guarded insert-or-update of a reply row, the
// cleaning and the clearing. Built once per table from its description.
struct TableSyncStatements {
    explicit TableSyncStatements(const TableSpec &table);

    QString selectDirty;
    QString latestDirtyStamp;
    // ?1 is syncAtMs, then the row's columns without is_dirty in the table's order. An existing
    // row changed locally after syncAtMs keeps its newer value.
    QString upsert;
    // ?1 serverNowMs, ?2 syncAtMs.
    QString clean;
    QString clear;
    // ?1 syncAtMs: keeps the rows changed locally after it.
    QString clearSyncedUpTo;
    QString markAllDirty;
};

// The parameters of TableSyncStatements::upsert: syncAtMs, then the row's values without its dirty
// flag in the table's column order. `columns` are a row record's, in the table's order.
SqlParams upsertParams(const TableSpec &table, qint64 syncAtMs, ColumnMap columns);

// The one implementation of a sync channel: Row is the table's row record (with table(),
// fromRow and toColumns), Delta its delta kind; the two mappings are the channel's own.
template <typename Row, typename Delta>
class TableSyncChannel final : public ProgressSyncChannel {
public:
    using ToDelta = Delta (*)(const Row &row);
    using ToRow = Row (*)(const Delta &delta, qint64 updatedAtMs);

    TableSyncChannel(VelmoraDatabase &database, ToDelta toDelta, ToRow toRow)
        : m_database(database),
          m_toDelta(toDelta),
          m_toRow(toRow)
    {
    }

    ProgressDeltaKind kind() const override { return deltaKindOf<Delta>(); }

    QCoro::Task<ProgressDeltas> buildRequestPart() override
    {
        const QString sql = statements().selectDirty;
        auto rows = m_database.doInBackground([sql](SqlExecutor &e) { return e.selectRows<Row>(sql); });
        const std::vector<Row> dirty = co_await std::move(rows);
        ProgressDeltas deltas;
        deltas.reserve(dirty.size());
        for (const Row &row : dirty)
            deltas.emplace_back(m_toDelta(row));
        co_return deltas;
    }

    QCoro::Task<qint64> latestDirtyStampMs() override
    {
        const QString sql = statements().latestDirtyStamp;
        auto read = m_database.doInBackground([sql](SqlExecutor &e) {
            qint64 latest = 0;
            e.select(sql, {}, [&](const SqliteStatement &row) { latest = row.integer(0); });
            return latest;
        });
        const qint64 latest = co_await std::move(read);
        co_return latest;
    }

    QCoro::Task<> applyResponsePart(ProgressDeltas deltas, qint64 syncAtMs, qint64 serverNowMs) override
    {
        std::vector<SqlParams> upserts;
        upserts.reserve(deltas.size());
        for (const ProgressDelta &delta : deltas) {
            if (const Delta *own = std::get_if<Delta>(&delta))
                upserts.push_back(upsertParams(Row::table(), syncAtMs, m_toRow(*own, syncAtMs - 1).toColumns()));
        }
        const TableSyncStatements &sql = statements();
        auto job =
            m_database.doInBackground([&sql, upserts = std::move(upserts), syncAtMs, serverNowMs](SqlExecutor &e) {
                e.executeEach(sql.upsert, upserts);
                e.execute(sql.clean, {serverNowMs, syncAtMs});
            });
        co_await std::move(job);
    }

    QCoro::Task<> clearLocal() override
    {
        const QString sql = statements().clear;
        auto job = m_database.doInBackground([sql](SqlExecutor &e) { e.execute(sql); });
        co_await std::move(job);
    }
    QCoro::Task<> clearSyncedUpTo(qint64 syncAtMs) override
    {
        const QString sql = statements().clearSyncedUpTo;
        auto job = m_database.doInBackground([sql, syncAtMs](SqlExecutor &e) { e.execute(sql, {syncAtMs}); });
        co_await std::move(job);
    }
    QCoro::Task<> markAllDirty() override
    {
        const QString sql = statements().markAllDirty;
        auto job = m_database.doInBackground([sql](SqlExecutor &e) { e.execute(sql); });
        co_await std::move(job);
    }

private:
    static const TableSyncStatements &statements()
    {
        static const TableSyncStatements sql(Row::table());
        return sql;
    }

    VelmoraDatabase &m_database;
    ToDelta m_toDelta;
    ToRow m_toRow;
};

} // namespace tavrimo

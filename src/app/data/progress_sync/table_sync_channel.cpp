/*
 * Derives a table's sync SQL from its description and lines up the values for the upsert. The
 * constructor and upsertParams share one numbering: both walk table.columns and skip is_dirty, so
 * a change to the order or the skip in one must be made in the other too.
 */
#include "data/progress_sync/table_sync_channel.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tavrimo {

namespace {

const QString kDirty = u"is_dirty"_s;

} // namespace

TableSyncStatements::TableSyncStatements(const TableSpec &table)
{
    QStringList columns;
    QStringList placeholders;
    QStringList updates;
    for (const ColumnSpec &column : table.columns) {
        if (column.name == kDirty)
            continue;
        columns << column.name;
        // ?1 is taken by syncAtMs, so the first column gets 0 + 2, that is ?2.
        placeholders << u"?%1"_s.arg(placeholders.size() + 2);
        // Key columns already match when a conflict occurs, so they need no update.
        if (std::find(table.primaryKey.begin(), table.primaryKey.end(), column.name) == table.primaryKey.end())
            updates << u"%1 = excluded.%1"_s.arg(column.name);
    }
    QStringList key(table.primaryKey.begin(), table.primaryKey.end());
    selectDirty = u"SELECT * FROM %1 WHERE is_dirty = 1"_s.arg(table.name);
    latestDirtyStamp = u"SELECT COALESCE(MAX(updated_at_ms), 0) FROM %1 WHERE is_dirty = 1"_s.arg(table.name);
    // For a sync at 5000, a dirty row stamped 5200 stays as it is, while one stamped 4800, or a
    // row that is not dirty, is overwritten.
    upsert = u"INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5 "
             "WHERE NOT (%1.is_dirty = 1 AND %1.updated_at_ms > ?1)"_s.arg(table.name, columns.join(u", "_s),
                                                                           placeholders.join(u", "_s),
                                                                           key.join(u", "_s), updates.join(u", "_s));
    clean =
        u"UPDATE %1 SET is_dirty = 0, updated_at_ms = ?1 WHERE is_dirty = 1 AND updated_at_ms <= ?2"_s.arg(table.name);
    clear = u"DELETE FROM %1"_s.arg(table.name);
    clearSyncedUpTo = u"DELETE FROM %1 WHERE NOT (is_dirty = 1 AND updated_at_ms > ?1)"_s.arg(table.name);
    markAllDirty = u"UPDATE %1 SET is_dirty = 1"_s.arg(table.name);
}

SqlParams upsertParams(const TableSpec &table, qint64 syncAtMs, ColumnMap columns)
{
    SqlParams params;
    params.reserve(table.columns.size());
    params.emplace_back(std::int64_t(syncAtMs));
    // The row's columns come in the table's order, only empty optional ones left out: one pass.
    auto next = columns.begin();
    for (const ColumnSpec &column : table.columns) {
        const bool present = next != columns.end() && next->first == column.name;
        if (column.name != kDirty)
            params.push_back(present ? std::move(next->second) : SqlValue{});
        // The cursor also moves past is_dirty, whose value is not pushed; otherwise it would stay
        // there and every later column would become an empty value.
        if (present)
            ++next;
    }
    return params;
}

} // namespace tavrimo

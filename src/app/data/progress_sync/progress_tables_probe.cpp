/*
 * Looks through the progress tables one after another in a single background job and stops at the
 * first that yields a row.
 */
#include "data/progress_sync/progress_tables_probe.h"

#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/db/schema/velmora_database.h"

namespace tavrimo {

QCoro::Task<bool> ProgressTablesProbe::hasAnyProgress()
{
    auto probing = m_database.doInBackground([](SqlExecutor &e) {
        for (const TableSpec *table :
             {&QuestionsPackUserProgressTableData::table(), &FavoritesTableData::table(), &MistakesTableData::table(),
              &QuestionsFrequenciesTableData::table(), &MultiCasesFavoritesTableData::table(),
              &MultiCaseUserProgressTableData::table(), &PracticeStationProgressTableData::table(),
              &PracticeQuestionFrequenciesTableData::table()}) {
            bool found = false;
            // LIMIT 1 ends the query at the first row, so a large table costs no more than a small
            // one. The callback does not run for an empty table, which leaves found false.
            e.select(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table->name), {},
                     [&found](const SqliteStatement &) { found = true; });
            if (found)
                return true;
        }
        return false;
    });
    const bool any = co_await std::move(probing);
    co_return any;
}

} // namespace tavrimo

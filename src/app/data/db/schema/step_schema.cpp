/*
 * Derives the table list of an older schema version from today's by undoing changes, newest first.
 * tablesOf copies the specs of velmoraSchema() and returns as soon as the list fits the version
 * asked for, so a lower version passes through more of the steps. StepSchema keeps the finished
 * list and looks tables up in it by name.
 */
#include "data/db/schema/step_schema.h"

#include "data/db/schema/velmora_schema.h"
#include "data/db/sqlite/database_error.h"

#include <algorithm>

namespace tavrimo {

namespace {

// Progress tables before the sync marker was added (versions 2 and 3).
TableSpec unsyncedProgressTable(const TableSpec &today, std::vector<ColumnSpec> columns)
{
    // Today's primary key is carried over; a version with another key has to replace it
    // afterwards.
    return TableSpec{today.name, std::move(columns), today.primaryKey};
}

std::vector<TableSpec> tablesOf(int version)
{
    std::vector<TableSpec> result;
    // The specs are copied because the steps below edit them, and the originals are shared.
    for (const TableSpec *spec : velmoraSchema())
        result.push_back(*spec);
    if (version >= kSchemaVersion)
        return result;

    std::erase_if(result, [](const TableSpec &t) { return t.name == tables::countedQuizAnswersTable().name; });
    if (version >= 6)
        return result;

    // Reached for version 5 and below. Versions 4 and 5 both stop after this step and get the same
    // list.
    std::erase_if(result, [](const TableSpec &t) {
        return t.name == tables::practiceStationProgressTable().name
            || t.name == tables::practiceQuestionFrequenciesTable().name;
    });
    for (TableSpec &t : result) {
        if (t.name == tables::coursesTable().name)
            std::erase_if(t.columns,
                          [](const ColumnSpec &c) { return c.name == QStringLiteral("is_practice_available"); });
    }
    if (version >= 4)
        return result;

    // Only versions 2 and 3 get here. In own the numbering starts at today's third column, so
    // own[0] is t.columns[2]; a table with fewer than two columns gives an empty own instead of a
    // range that starts past its end.
    for (TableSpec &t : result) {
        // Each table keeps its own columns after the two sync-marker columns.
        const std::vector<ColumnSpec> own(t.columns.begin() + std::min<std::size_t>(2, t.columns.size()),
                                          t.columns.end());
        if (t.name == tables::favoritesTable().name) {
            // own[2] is left out, as these versions did not have that column.
            t = unsyncedProgressTable(t, {own[0], own[1], own[3]}); // question_id, course_id, is_learned
        } else if (t.name == tables::mistakesTable().name) {
            t = unsyncedProgressTable(t, {own[0], own[1]});
        } else if (t.name == tables::questionsFrequenciesTable().name) {
            t = unsyncedProgressTable(t, own);
        } else if (t.name == tables::multiCasesFavoritesTable().name) {
            t = unsyncedProgressTable(t, {own[0], own[1]});
        } else if (t.name == tables::multiCaseUserProgressTable().name) {
            t = unsyncedProgressTable(t, own);
        } else if (t.name == tables::questionsPackUserProgressTable().name) {
            t = unsyncedProgressTable(t, own);
            // Version 3 keeps today's key; only version 2 is keyed by pack and course alone.
            if (version == 2)
                t.primaryKey = {QStringLiteral("pack_id"), QStringLiteral("course_id")};
        }
    }
    return result;
}

} // namespace

StepSchema::StepSchema(int version) : m_version(version), m_tables(tablesOf(version)) {}

// The reference points into m_tables, so it is valid only as long as this StepSchema lives.
const TableSpec &StepSchema::table(const QString &name) const
{
    const auto it = std::find_if(m_tables.begin(), m_tables.end(), [&](const TableSpec &t) { return t.name == name; });
    if (it == m_tables.end())
        throw DatabaseError(QStringLiteral("Schema %1 has no table %2").arg(m_version).arg(name));
    return *it;
}

} // namespace tavrimo

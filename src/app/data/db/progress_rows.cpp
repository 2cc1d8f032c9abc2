/*
 * Translates the user's progress records to and from table rows: favourites, mistakes, question
 * frequencies, pack results and practice stations. Each record and companion begins with
 * updated_at_ms and is_dirty, which are carried through as given; nothing here sets the time or
 * the flag, so whoever changes a row must fill in both. Full records are read with fromRow and
 * written with toColumns, while companions only write. The two kinds of frequencies record differ
 * in their table alone and share three templates for the column work.
 */
#include "data/db/progress_rows.h"

#include "data/db/row_codec.h"
#include "data/db/velmora_schema.h"

namespace tavrimo {

const TableSpec &FavoritesTableData::table() { return tables::favoritesTable(); }
// Each companion returns the spec of its full record. Giving it another table's spec would still
// compile, but partial writes would then go to the wrong table.
const TableSpec &FavoritesTableCompanion::table() { return tables::favoritesTable(); }
const TableSpec &MistakesTableData::table() { return tables::mistakesTable(); }
const TableSpec &MistakesTableCompanion::table() { return tables::mistakesTable(); }
const TableSpec &QuestionsFrequenciesTableData::table() { return tables::questionsFrequenciesTable(); }
const TableSpec &QuestionsFrequenciesTableCompanion::table() { return tables::questionsFrequenciesTable(); }
const TableSpec &QuestionsPackUserProgressTableData::table() { return tables::questionsPackUserProgressTable(); }
const TableSpec &QuestionsPackUserProgressTableCompanion::table() { return tables::questionsPackUserProgressTable(); }
const TableSpec &PracticeStationProgressTableData::table() { return tables::practiceStationProgressTable(); }
const TableSpec &PracticeStationProgressTableCompanion::table() { return tables::practiceStationProgressTable(); }
const TableSpec &PracticeQuestionFrequenciesTableData::table() { return tables::practiceQuestionFrequenciesTable(); }
const TableSpec &PracticeQuestionFrequenciesTableCompanion::table()
{
    return tables::practiceQuestionFrequenciesTable();
}

namespace {

// Frequencies rows of both kinds share their columns.
template <typename Row>
Row frequenciesFromRow(const SqliteStatement &row, const QString &prefix)
{
    // The braces fill whichever record type was asked for, by position. Both frequencies records
    // must therefore declare their fields in this order: time, dirty flag, question id, course id,
    // count.
    const RowReader r(row, prefix);
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"), r.integer("question_id"), r.text("course_id"),
            r.integer("drops_count")};
}

// Reads the fields by member name, so unlike the reading template it does not depend on their
// order. A record type that lacks one of the five names fails to compile.
template <typename Row>
ColumnMap frequenciesColumns(const Row &row)
{
    return {{"updated_at_ms", row.updatedAtMs},
            {"is_dirty", sqlValue(row.isDirty)},
            {"question_id", row.questionId},
            {"course_id", row.courseId},
            {"drops_count", row.dropsCount}};
}

// The same five columns for a partial row. A column added to the frequencies tables has to be
// added in all three templates, and both kinds of record then need the field.
template <typename Companion>
ColumnMap frequenciesCompanionColumns(const Companion &row)
{
    ColumnMap map;
    putPresent(map, "updated_at_ms", row.updatedAtMs);
    putPresent(map, "is_dirty", row.isDirty);
    putPresent(map, "question_id", row.questionId);
    putPresent(map, "course_id", row.courseId);
    putPresent(map, "drops_count", row.dropsCount);
    return map;
}

} // namespace

FavoritesTableData FavoritesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    // The last two values are both booleans, so their order matters: is_favorite comes first, then
    // is_learned, as in the record.
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"), r.integer("question_id"), r.text("course_id"),
            r.boolean("is_favorite"),   r.boolean("is_learned")};
}

ColumnMap FavoritesTableData::toColumns() const
{
    // Booleans go through sqlValue to become a storable value, while numbers, the text and the
    // course id are given as they are.
    return {{"updated_at_ms", updatedAtMs},        {"is_dirty", sqlValue(isDirty)},
            {"question_id", questionId},           {"course_id", courseId},
            {"is_favorite", sqlValue(isFavorite)}, {"is_learned", sqlValue(isLearned)}};
}

ColumnMap FavoritesTableCompanion::toColumns() const
{
    // A caller can change one flag alone: with only isLearned set besides the keys and the time,
    // is_favorite is not part of the write.
    ColumnMap map;
    putPresent(map, "updated_at_ms", updatedAtMs);
    putPresent(map, "is_dirty", isDirty);
    putPresent(map, "question_id", questionId);
    putPresent(map, "course_id", courseId);
    putPresent(map, "is_favorite", isFavorite);
    putPresent(map, "is_learned", isLearned);
    return map;
}

MistakesTableData MistakesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    // The question id and the mistake count are both integers, so putting one in the other's place
    // would compile and mix them up.
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"),     r.integer("question_id"), r.text("course_id"),
            r.boolean("have_mistake"),  r.integer("mistake_count")};
}

ColumnMap MistakesTableData::toColumns() const
{
    // The flag and the count are written as two independent values. Neither is worked out from the
    // other here, so the caller has to keep them in step.
    return {{"updated_at_ms", updatedAtMs},          {"is_dirty", sqlValue(isDirty)},
            {"question_id", questionId},             {"course_id", courseId},
            {"have_mistake", sqlValue(haveMistake)}, {"mistake_count", mistakeCount}};
}

ColumnMap MistakesTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, "updated_at_ms", updatedAtMs);
    putPresent(map, "is_dirty", isDirty);
    putPresent(map, "question_id", questionId);
    putPresent(map, "course_id", courseId);
    putPresent(map, "have_mistake", haveMistake);
    putPresent(map, "mistake_count", mistakeCount);
    return map;
}

QuestionsFrequenciesTableData QuestionsFrequenciesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    // The record type must be spelled out: it appears only in the template's return type, where
    // the compiler cannot deduce it from the arguments.
    return frequenciesFromRow<QuestionsFrequenciesTableData>(row, prefix);
}

// Here the type is deduced from the argument, so no template argument is needed.
ColumnMap QuestionsFrequenciesTableData::toColumns() const { return frequenciesColumns(*this); }
ColumnMap QuestionsFrequenciesTableCompanion::toColumns() const { return frequenciesCompanionColumns(*this); }

QuestionsPackUserProgressTableData QuestionsPackUserProgressTableData::fromRow(const SqliteStatement &row,
                                                                               const QString &prefix)
{
    const RowReader r(row, prefix);
    // The best result stays an empty optional when the column is NULL, which keeps a pack with no
    // result apart from one whose best result is 0.
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"),          r.integer("pack_id"),
            r.text("course_id"),        r.boolean("is_section"),        r.optionalInteger("best_result"),
            r.boolean("is_completed")};
}

ColumnMap QuestionsPackUserProgressTableData::toColumns() const
{
    // The pack id alone does not say which kind of pack is meant; is_section travels with it in
    // each full write.
    ColumnMap map{{"updated_at_ms", updatedAtMs},
                  {"is_dirty", sqlValue(isDirty)},
                  {"pack_id", packId},
                  {"course_id", courseId},
                  {"is_section", sqlValue(isSection)}};
    // Added between the fixed columns and is_completed, so the order matches fromRow. A pack
    // without a result gives six entries, one with a result seven.
    putUnlessNull(map, "best_result", bestResult);
    map.emplace_back("is_completed", sqlValue(isCompleted));
    return map;
}

ColumnMap QuestionsPackUserProgressTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, "updated_at_ms", updatedAtMs);
    putPresent(map, "is_dirty", isDirty);
    putPresent(map, "pack_id", packId);
    putPresent(map, "course_id", courseId);
    putPresent(map, "is_section", isSection);
    putPresent(map, "best_result", bestResult);
    putPresent(map, "is_completed", isCompleted);
    return map;
}

PracticeStationProgressTableData PracticeStationProgressTableData::fromRow(const SqliteStatement &row,
                                                                           const QString &prefix)
{
    const RowReader r(row, prefix);
    // The course id comes before the station id here, the reverse of the question tables above,
    // where the number comes first.
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"), r.text("course_id"), r.integer("station_id"),
            r.boolean("is_done")};
}

ColumnMap PracticeStationProgressTableData::toColumns() const
{
    // None of these columns is optional, so the map has five entries for each row and can be built
    // in one go.
    return {{"updated_at_ms", updatedAtMs},
            {"is_dirty", sqlValue(isDirty)},
            {"course_id", courseId},
            {"station_id", stationId},
            {"is_done", sqlValue(isDone)}};
}

ColumnMap PracticeStationProgressTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, "updated_at_ms", updatedAtMs);
    putPresent(map, "is_dirty", isDirty);
    putPresent(map, "course_id", courseId);
    putPresent(map, "station_id", stationId);
    putPresent(map, "is_done", isDone);
    return map;
}

PracticeQuestionFrequenciesTableData PracticeQuestionFrequenciesTableData::fromRow(const SqliteStatement &row,
                                                                                   const QString &prefix)
{
    // Same template as the question frequencies; only the record type, and through it the table,
    // is different.
    return frequenciesFromRow<PracticeQuestionFrequenciesTableData>(row, prefix);
}

ColumnMap PracticeQuestionFrequenciesTableData::toColumns() const { return frequenciesColumns(*this); }
ColumnMap PracticeQuestionFrequenciesTableCompanion::toColumns() const { return frequenciesCompanionColumns(*this); }

} // namespace tavrimo

#include "data/db/schema/progress_rows.h"

#include "data/db/query/row_codec.h"
#include "data/db/schema/velmora_schema.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrimo {

const TableSpec &FavoritesTableData::table() { return tables::favoritesTable(); }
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
    const RowReader r(row, prefix);
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"), r.integer("question_id"), CourseIdConverter::fromSql(r.text("course_id")),
            r.integer("drops_count")};
}

template <typename Row>
ColumnMap frequenciesColumns(const Row &row)
{
    return {{u"updated_at_ms"_s, row.updatedAtMs},
            {u"is_dirty"_s, sqlValue(row.isDirty)},
            {u"question_id"_s, row.questionId},
            {u"course_id"_s, sqlValue(row.courseId)},
            {u"drops_count"_s, row.dropsCount}};
}

template <typename Companion>
ColumnMap frequenciesCompanionColumns(const Companion &row)
{
    ColumnMap map;
    putPresent(map, u"updated_at_ms"_s, row.updatedAtMs);
    putPresent(map, u"is_dirty"_s, row.isDirty);
    putPresent(map, u"question_id"_s, row.questionId);
    putPresent(map, u"course_id"_s, row.courseId);
    putPresent(map, u"drops_count"_s, row.dropsCount);
    return map;
}

} // namespace

FavoritesTableData FavoritesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"), r.integer("question_id"), CourseIdConverter::fromSql(r.text("course_id")),
            r.boolean("is_favorite"),   r.boolean("is_learned")};
}

ColumnMap FavoritesTableData::toColumns() const
{
    return {{u"updated_at_ms"_s, updatedAtMs},        {u"is_dirty"_s, sqlValue(isDirty)},
            {u"question_id"_s, questionId},           {u"course_id"_s, sqlValue(courseId)},
            {u"is_favorite"_s, sqlValue(isFavorite)}, {u"is_learned"_s, sqlValue(isLearned)}};
}

ColumnMap FavoritesTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, u"updated_at_ms"_s, updatedAtMs);
    putPresent(map, u"is_dirty"_s, isDirty);
    putPresent(map, u"question_id"_s, questionId);
    putPresent(map, u"course_id"_s, courseId);
    putPresent(map, u"is_favorite"_s, isFavorite);
    putPresent(map, u"is_learned"_s, isLearned);
    return map;
}

MistakesTableData MistakesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"),     r.integer("question_id"), CourseIdConverter::fromSql(r.text("course_id")),
            r.boolean("have_mistake"),  r.integer("mistake_count")};
}

ColumnMap MistakesTableData::toColumns() const
{
    return {{u"updated_at_ms"_s, updatedAtMs},          {u"is_dirty"_s, sqlValue(isDirty)},
            {u"question_id"_s, questionId},             {u"course_id"_s, sqlValue(courseId)},
            {u"have_mistake"_s, sqlValue(haveMistake)}, {u"mistake_count"_s, mistakeCount}};
}

ColumnMap MistakesTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, u"updated_at_ms"_s, updatedAtMs);
    putPresent(map, u"is_dirty"_s, isDirty);
    putPresent(map, u"question_id"_s, questionId);
    putPresent(map, u"course_id"_s, courseId);
    putPresent(map, u"have_mistake"_s, haveMistake);
    putPresent(map, u"mistake_count"_s, mistakeCount);
    return map;
}

QuestionsFrequenciesTableData QuestionsFrequenciesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return frequenciesFromRow<QuestionsFrequenciesTableData>(row, prefix);
}

ColumnMap QuestionsFrequenciesTableData::toColumns() const { return frequenciesColumns(*this); }
ColumnMap QuestionsFrequenciesTableCompanion::toColumns() const { return frequenciesCompanionColumns(*this); }

QuestionsPackUserProgressTableData QuestionsPackUserProgressTableData::fromRow(const SqliteStatement &row,
                                                                               const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"),          r.integer("pack_id"),
            CourseIdConverter::fromSql(r.text("course_id")),        r.boolean("is_section"),        r.optionalInteger("best_result"),
            r.boolean("is_completed")};
}

ColumnMap QuestionsPackUserProgressTableData::toColumns() const
{
    ColumnMap map{{u"updated_at_ms"_s, updatedAtMs},
                  {u"is_dirty"_s, sqlValue(isDirty)},
                  {u"pack_id"_s, packId},
                  {u"course_id"_s, sqlValue(courseId)},
                  {u"is_section"_s, sqlValue(isSection)}};
    putUnlessNull(map, u"best_result"_s, bestResult);
    map.emplace_back(u"is_completed"_s, sqlValue(isCompleted));
    return map;
}

ColumnMap QuestionsPackUserProgressTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, u"updated_at_ms"_s, updatedAtMs);
    putPresent(map, u"is_dirty"_s, isDirty);
    putPresent(map, u"pack_id"_s, packId);
    putPresent(map, u"course_id"_s, courseId);
    putPresent(map, u"is_section"_s, isSection);
    putPresent(map, u"best_result"_s, bestResult);
    putPresent(map, u"is_completed"_s, isCompleted);
    return map;
}

PracticeStationProgressTableData PracticeStationProgressTableData::fromRow(const SqliteStatement &row,
                                                                           const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"), CourseIdConverter::fromSql(r.text("course_id")), r.integer("station_id"),
            r.boolean("is_done")};
}

ColumnMap PracticeStationProgressTableData::toColumns() const
{
    return {{u"updated_at_ms"_s, updatedAtMs},
            {u"is_dirty"_s, sqlValue(isDirty)},
            {u"course_id"_s, sqlValue(courseId)},
            {u"station_id"_s, stationId},
            {u"is_done"_s, sqlValue(isDone)}};
}

ColumnMap PracticeStationProgressTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, u"updated_at_ms"_s, updatedAtMs);
    putPresent(map, u"is_dirty"_s, isDirty);
    putPresent(map, u"course_id"_s, courseId);
    putPresent(map, u"station_id"_s, stationId);
    putPresent(map, u"is_done"_s, isDone);
    return map;
}

PracticeQuestionFrequenciesTableData PracticeQuestionFrequenciesTableData::fromRow(const SqliteStatement &row,
                                                                                   const QString &prefix)
{
    return frequenciesFromRow<PracticeQuestionFrequenciesTableData>(row, prefix);
}

ColumnMap PracticeQuestionFrequenciesTableData::toColumns() const { return frequenciesColumns(*this); }
ColumnMap PracticeQuestionFrequenciesTableCompanion::toColumns() const { return frequenciesCompanionColumns(*this); }

} // namespace tavrimo

/*
 * Translates multi-case records, their topics, versions, user progress and favourites to and from
 * table rows. As a rule fromRow reads columns by name into a record, and toColumns gives back
 * pairs of column name and value for a write. Structured fields go through a converter that must
 * be the same one in both directions, or stored rows could no longer be read. The two companions
 * describe partial writes, and the progress one needs extra care because its exam result may be
 * left alone, cleared or replaced.
 */
#include "data/db/multi_case_rows.h"

#include "data/db/blob_converters.h"
#include "data/db/multi_case_converters.h"
#include "data/db/row_codec.h"
#include "data/db/velmora_schema.h"

namespace tavrimo {

const TableSpec &MultiCaseInfoTableData::table() { return tables::multiCaseInfoTable(); }
const TableSpec &MultiCaseVersionTableData::table() { return tables::multiCaseVersionTable(); }
const TableSpec &MultiCasesTopicsTableData::table() { return tables::multiCasesTopicsTable(); }
const TableSpec &MultiCaseUserProgressTableData::table() { return tables::multiCaseUserProgressTable(); }
// Both progress types share one spec, so a full and a partial write reach the same table.
const TableSpec &MultiCaseUserProgressTableCompanion::table() { return tables::multiCaseUserProgressTable(); }
const TableSpec &MultiCasesFavoritesTableData::table() { return tables::multiCasesFavoritesTable(); }
const TableSpec &MultiCasesFavoritesTableCompanion::table() { return tables::multiCasesFavoritesTable(); }

namespace {

// Lifts the converter over an optional: an empty result stays empty instead of being encoded, so
// it can end up as NULL rather than as a blob. Both the full and the partial progress record use
// it, which keeps their stored form the same.
std::optional<QByteArray> examResultBytes(const std::optional<MultiCaseExamResult> &result)
{
    return result ? std::optional(MultiCaseExamResultConverter::toSql(*result)) : std::nullopt;
}

} // namespace

MultiCaseInfoTableData MultiCaseInfoTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    // The order follows the record's fields, not just the table. The two ids at the front are both
    // text, so exchanging them would compile and go unnoticed here.
    return {r.text("multi_case_id"),
            r.text("course_id"),
            r.integer("number"),
            MultiCaseDescriptionConverter::fromSql(r.blob("description")),
            MultiCaseQuestionsConverter::fromSql(r.blob("questions")),
            r.optionalText("diagnosis")};
}

ColumnMap MultiCaseInfoTableData::toColumns() const
{
    // Description and questions are encoded on each call, so building this map costs more than
    // copying fields.
    ColumnMap map{{"multi_case_id", multiCaseId},
                  {"course_id", courseId},
                  {"number", number},
                  {"description", MultiCaseDescriptionConverter::toSql(description)},
                  {"questions", MultiCaseQuestionsConverter::toSql(questions)}};
    putUnlessNull(map, "diagnosis", diagnosis);
    return map;
}

MultiCaseVersionTableData MultiCaseVersionTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.text("course_id"), r.integer("version")};
}

ColumnMap MultiCaseVersionTableData::toColumns() const
{
    return {{"course_id", courseId}, {"version", version}};
}

MultiCasesTopicsTableData MultiCasesTopicsTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    // The ids are text here, hence the string list converter; the question packs use the integer
    // one.
    return {r.integer("id"), r.text("course_id"), r.text("topic_name"), r.optionalText("topic_subname"),
            StringArrayConverter::fromSql(r.blob("multi_cases_ids"))};
}

ColumnMap MultiCasesTopicsTableData::toColumns() const
{
    ColumnMap map{{"id", id}, {"course_id", courseId}, {"topic_name", topicName}};
    putUnlessNull(map, "topic_subname", topicSubname);
    map.emplace_back("multi_cases_ids", StringArrayConverter::toSql(multiCasesIds));
    return map;
}

MultiCaseUserProgressTableData MultiCaseUserProgressTableData::fromRow(const SqliteStatement &row,
                                                                       const QString &prefix)
{
    const RowReader r(row, prefix);
    // Fetched before the record is built because the value is needed twice: once to see whether
    // the column is NULL, and once to decode it. A NULL never reaches the converter.
    const auto result = r.optionalBlob("best_exam_result");
    return {r.integer("updated_at_ms"),
            r.boolean("is_dirty"),
            r.text("multi_case_id"),
            r.text("course_id"),
            MultiCaseMedalConverter::fromSql(r.text("medal")),
            result ? std::optional(MultiCaseExamResultConverter::fromSql(*result)) : std::nullopt};
}

ColumnMap MultiCaseUserProgressTableData::toColumns() const
{
    ColumnMap map{{"updated_at_ms", updatedAtMs},
                  {"is_dirty", sqlValue(isDirty)},
                  {"multi_case_id", multiCaseId},
                  {"course_id", courseId},
                  {"medal", MultiCaseMedalConverter::toSql(medal)}};
    // With no exam result yet, the map has five entries and no best_exam_result.
    putUnlessNull(map, "best_exam_result", examResultBytes(bestExamResult));
    return map;
}

ColumnMap MultiCaseUserProgressTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, "updated_at_ms", updatedAtMs);
    putPresent(map, "is_dirty", isDirty);
    putPresent(map, "multi_case_id", multiCaseId);
    putPresent(map, "course_id", courseId);
    // The medal needs its converter before it can be stored, so the presence check is written out
    // here instead of being left to putPresent.
    if (medal)
        map.emplace_back("medal", MultiCaseMedalConverter::toSql(*medal));
    // The outer optional says whether to write the column, the inner one whether there is a
    // result. An empty outer adds no entry, so an update leaves the stored result as it is. A
    // filled outer with an empty inner still adds an entry, holding NULL, which clears it.
    if (bestExamResult)
        map.emplace_back("best_exam_result", sqlValue(examResultBytes(*bestExamResult)));
    return map;
}

MultiCasesFavoritesTableData MultiCasesFavoritesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"), r.text("multi_case_id"), r.text("course_id"),
            r.boolean("is_favorite")};
}

ColumnMap MultiCasesFavoritesTableData::toColumns() const
{
    return {{"updated_at_ms", updatedAtMs},
            {"is_dirty", sqlValue(isDirty)},
            {"multi_case_id", multiCaseId},
            {"course_id", courseId},
            {"is_favorite", sqlValue(isFavorite)}};
}

ColumnMap MultiCasesFavoritesTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, "updated_at_ms", updatedAtMs);
    putPresent(map, "is_dirty", isDirty);
    putPresent(map, "multi_case_id", multiCaseId);
    putPresent(map, "course_id", courseId);
    putPresent(map, "is_favorite", isFavorite);
    return map;
}

} // namespace tavrimo

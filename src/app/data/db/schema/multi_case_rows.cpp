#include "data/db/schema/multi_case_rows.h"

#include "data/db/schema/blob_converters.h"
#include "data/db/schema/multi_case_converters.h"
#include "data/db/query/row_codec.h"
#include "data/db/schema/velmora_schema.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrimo {

const TableSpec &MultiCaseInfoTableData::table() { return tables::multiCaseInfoTable(); }
const TableSpec &MultiCaseVersionTableData::table() { return tables::multiCaseVersionTable(); }
const TableSpec &MultiCasesTopicsTableData::table() { return tables::multiCasesTopicsTable(); }
const TableSpec &MultiCaseUserProgressTableData::table() { return tables::multiCaseUserProgressTable(); }
const TableSpec &MultiCaseUserProgressTableCompanion::table() { return tables::multiCaseUserProgressTable(); }
const TableSpec &MultiCasesFavoritesTableData::table() { return tables::multiCasesFavoritesTable(); }
const TableSpec &MultiCasesFavoritesTableCompanion::table() { return tables::multiCasesFavoritesTable(); }

namespace {

std::optional<QByteArray> examResultBytes(const std::optional<MultiCaseExamResult> &result)
{
    return result ? std::optional(MultiCaseExamResultConverter::toSql(*result)) : std::nullopt;
}

} // namespace

MultiCaseInfoTableData MultiCaseInfoTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.text("multi_case_id"),
            CourseIdConverter::fromSql(r.text("course_id")),
            r.integer("number"),
            MultiCaseDescriptionConverter::fromSql(r.blob("description")),
            MultiCaseQuestionsConverter::fromSql(r.blob("questions")),
            r.optionalText("diagnosis")};
}

ColumnMap MultiCaseInfoTableData::toColumns() const
{
    ColumnMap map{{u"multi_case_id"_s, multiCaseId},
                  {u"course_id"_s, sqlValue(courseId)},
                  {u"number"_s, number},
                  {u"description"_s, MultiCaseDescriptionConverter::toSql(description)},
                  {u"questions"_s, MultiCaseQuestionsConverter::toSql(questions)}};
    putUnlessNull(map, u"diagnosis"_s, diagnosis);
    return map;
}

MultiCaseVersionTableData MultiCaseVersionTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {CourseIdConverter::fromSql(r.text("course_id")), r.integer("version")};
}

ColumnMap MultiCaseVersionTableData::toColumns() const
{
    return {{u"course_id"_s, sqlValue(courseId)}, {u"version"_s, version}};
}

MultiCasesTopicsTableData MultiCasesTopicsTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("id"), CourseIdConverter::fromSql(r.text("course_id")), r.text("topic_name"), r.optionalText("topic_subname"),
            StringArrayConverter::fromSql(r.blob("multi_cases_ids"))};
}

ColumnMap MultiCasesTopicsTableData::toColumns() const
{
    ColumnMap map{{u"id"_s, sqlValue(id)}, {u"course_id"_s, sqlValue(courseId)}, {u"topic_name"_s, topicName}};
    putUnlessNull(map, u"topic_subname"_s, topicSubname);
    map.emplace_back(u"multi_cases_ids"_s, StringArrayConverter::toSql(multiCasesIds));
    return map;
}

MultiCaseUserProgressTableData MultiCaseUserProgressTableData::fromRow(const SqliteStatement &row,
                                                                       const QString &prefix)
{
    const RowReader r(row, prefix);
    const auto result = r.optionalBlob("best_exam_result");
    return {r.integer("updated_at_ms"),
            r.boolean("is_dirty"),
            r.text("multi_case_id"),
            CourseIdConverter::fromSql(r.text("course_id")),
            MultiCaseMedalConverter::fromSql(r.text("medal")),
            result ? std::optional(MultiCaseExamResultConverter::fromSql(*result)) : std::nullopt};
}

ColumnMap MultiCaseUserProgressTableData::toColumns() const
{
    ColumnMap map{{u"updated_at_ms"_s, updatedAtMs},
                  {u"is_dirty"_s, sqlValue(isDirty)},
                  {u"multi_case_id"_s, multiCaseId},
                  {u"course_id"_s, sqlValue(courseId)},
                  {u"medal"_s, MultiCaseMedalConverter::toSql(medal)}};
    putUnlessNull(map, u"best_exam_result"_s, examResultBytes(bestExamResult));
    return map;
}

ColumnMap MultiCaseUserProgressTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, u"updated_at_ms"_s, updatedAtMs);
    putPresent(map, u"is_dirty"_s, isDirty);
    putPresent(map, u"multi_case_id"_s, multiCaseId);
    putPresent(map, u"course_id"_s, courseId);
    if (medal)
        map.emplace_back(u"medal"_s, MultiCaseMedalConverter::toSql(*medal));
    if (bestExamResult)
        map.emplace_back(u"best_exam_result"_s, sqlValue(examResultBytes(*bestExamResult)));
    return map;
}

MultiCasesFavoritesTableData MultiCasesFavoritesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("updated_at_ms"), r.boolean("is_dirty"), r.text("multi_case_id"), CourseIdConverter::fromSql(r.text("course_id")),
            r.boolean("is_favorite")};
}

ColumnMap MultiCasesFavoritesTableData::toColumns() const
{
    return {{u"updated_at_ms"_s, updatedAtMs},
            {u"is_dirty"_s, sqlValue(isDirty)},
            {u"multi_case_id"_s, multiCaseId},
            {u"course_id"_s, sqlValue(courseId)},
            {u"is_favorite"_s, sqlValue(isFavorite)}};
}

ColumnMap MultiCasesFavoritesTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, u"updated_at_ms"_s, updatedAtMs);
    putPresent(map, u"is_dirty"_s, isDirty);
    putPresent(map, u"multi_case_id"_s, multiCaseId);
    putPresent(map, u"course_id"_s, courseId);
    putPresent(map, u"is_favorite"_s, isFavorite);
    return map;
}

} // namespace tavrimo

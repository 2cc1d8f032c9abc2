#include "data/db/schema/content_rows.h"

#include "data/db/query/row_codec.h"
#include "data/db/schema/velmora_schema.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrimo {

const TableSpec &CoursesTableData::table() { return tables::coursesTable(); }
const TableSpec &CoursesTableCompanion::table() { return tables::coursesTable(); }
const TableSpec &QuestionsTableData::table() { return tables::questionsTable(); }
const TableSpec &SectionedPacksTableData::table() { return tables::sectionedPacksTable(); }
const TableSpec &RangePacksTableData::table() { return tables::rangePacksTable(); }

CoursesTableData CoursesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {CourseIdConverter::fromSql(r.text("id")),
            r.text("name"),
            r.text("section_name"),
            r.text("file_name"),
            r.integer("version"),
            r.integer("generated_date"),
            r.boolean("is_multi_cases_available"),
            r.boolean("is_practice_available"),
            r.boolean("is_current")};
}

ColumnMap CoursesTableData::toColumns() const
{
    return {{u"id"_s, sqlValue(id)},
            {u"name"_s, name},
            {u"section_name"_s, sectionName},
            {u"file_name"_s, fileName},
            {u"version"_s, version},
            {u"generated_date"_s, generatedDate},
            {u"is_multi_cases_available"_s, sqlValue(isMultiCasesAvailable)},
            {u"is_practice_available"_s, sqlValue(isPracticeAvailable)},
            {u"is_current"_s, sqlValue(isCurrent)}};
}

ColumnMap CoursesTableCompanion::toColumns() const
{
    ColumnMap map;
    putPresent(map, u"id"_s, id);
    putPresent(map, u"name"_s, name);
    putPresent(map, u"section_name"_s, sectionName);
    putPresent(map, u"file_name"_s, fileName);
    putPresent(map, u"version"_s, version);
    putPresent(map, u"generated_date"_s, generatedDate);
    putPresent(map, u"is_multi_cases_available"_s, isMultiCasesAvailable);
    putPresent(map, u"is_practice_available"_s, isPracticeAvailable);
    putPresent(map, u"is_current"_s, isCurrent);
    return map;
}

QuestionsTableData QuestionsTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("id"),
            CourseIdConverter::fromSql(r.text("course_id")),
            r.integer("number"),
            r.text("question_text"),
            QuestionAnswersConverter::fromSql(r.blob("answers")),
            r.optionalText("image_ref"),
            r.boolean("deleted")};
}

ColumnMap QuestionsTableData::toColumns() const
{
    ColumnMap map{{u"id"_s, sqlValue(id)},
                  {u"course_id"_s, sqlValue(courseId)},
                  {u"number"_s, number},
                  {u"question_text"_s, questionText},
                  {u"answers"_s, QuestionAnswersConverter::toSql(answers)}};
    putUnlessNull(map, u"image_ref"_s, imageRef);
    map.emplace_back(u"deleted"_s, sqlValue(deleted));
    return map;
}

SectionedPacksTableData SectionedPacksTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("id"), CourseIdConverter::fromSql(r.text("course_id")), r.text("section_name"), r.optionalText("section_subname"),
            IntArrayConverter::fromSql(r.blob("question_ids"))};
}

ColumnMap SectionedPacksTableData::toColumns() const
{
    ColumnMap map{{u"id"_s, sqlValue(id)}, {u"course_id"_s, sqlValue(courseId)}, {u"section_name"_s, sectionName}};
    putUnlessNull(map, u"section_subname"_s, sectionSubname);
    map.emplace_back(u"question_ids"_s, IntArrayConverter::toSql(questionIds));
    return map;
}

RangePacksTableData RangePacksTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("id"), CourseIdConverter::fromSql(r.text("course_id")), r.integer("start_range"), r.integer("end_range"),
            IntArrayConverter::fromSql(r.blob("question_ids"))};
}

ColumnMap RangePacksTableData::toColumns() const
{
    return {{u"id"_s, sqlValue(id)},
            {u"course_id"_s, sqlValue(courseId)},
            {u"start_range"_s, startRange},
            {u"end_range"_s, endRange},
            {u"question_ids"_s, IntArrayConverter::toSql(questionIds)}};
}

} // namespace tavrimo

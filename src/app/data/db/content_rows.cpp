/*
 * Translates course, question and pack records to and from table rows. Reading goes through
 * fromRow, which picks columns by name with a RowReader and returns a full record; writing goes
 * through toColumns, which returns pairs of column name and value. Answers and id lists are kept
 * as blobs and pass through a converter in both directions. The names used for reading and writing
 * must agree with each other and with the spec that table() returns.
 */
#include "data/db/content_rows.h"

#include "data/db/row_codec.h"
#include "data/db/velmora_schema.h"

namespace tavrimo {

const TableSpec &CoursesTableData::table() { return tables::coursesTable(); }
// The partial record points at the same spec as the full one, so both write to one table.
const TableSpec &CoursesTableCompanion::table() { return tables::coursesTable(); }
const TableSpec &QuestionsTableData::table() { return tables::questionsTable(); }
const TableSpec &SectionedPacksTableData::table() { return tables::sectionedPacksTable(); }
const TableSpec &RangePacksTableData::table() { return tables::rangePacksTable(); }

CoursesTableData CoursesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    // Values are matched to fields by position, so this order must follow the record's
    // declaration. Swapping two neighbours of the same type, such as version and generated_date,
    // would still compile and fill the wrong fields.
    return {r.text("id"),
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
    return {{"id", id},
            {"name", name},
            {"section_name", sectionName},
            {"file_name", fileName},
            {"version", version},
            {"generated_date", generatedDate},
            {"is_multi_cases_available", sqlValue(isMultiCasesAvailable)},
            {"is_practice_available", sqlValue(isPracticeAvailable)},
            {"is_current", sqlValue(isCurrent)}};
}

ColumnMap CoursesTableCompanion::toColumns() const
{
    // Each field goes through putPresent on its own, so a caller can set is_current, say, without
    // supplying the name or version.
    ColumnMap map;
    putPresent(map, "id", id);
    putPresent(map, "name", name);
    putPresent(map, "section_name", sectionName);
    putPresent(map, "file_name", fileName);
    putPresent(map, "version", version);
    putPresent(map, "generated_date", generatedDate);
    putPresent(map, "is_multi_cases_available", isMultiCasesAvailable);
    putPresent(map, "is_practice_available", isPracticeAvailable);
    putPresent(map, "is_current", isCurrent);
    return map;
}

QuestionsTableData QuestionsTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("id"),
            r.text("course_id"),
            r.integer("number"),
            r.text("question_text"),
            QuestionAnswersConverter::fromSql(r.blob("answers")),
            r.optionalText("image_ref"),
            r.boolean("deleted")};
}

ColumnMap QuestionsTableData::toColumns() const
{
    // The braces hold the columns that have a value in every record; image_ref is added afterwards
    // because it may be empty. A question without an image gives six entries, one with an image
    // seven.
    ColumnMap map{{"id", id},
                  {"course_id", courseId},
                  {"number", number},
                  {"question_text", questionText},
                  {"answers", QuestionAnswersConverter::toSql(answers)}};
    putUnlessNull(map, "image_ref", imageRef);
    map.emplace_back("deleted", sqlValue(deleted));
    return map;
}

SectionedPacksTableData SectionedPacksTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("id"), r.text("course_id"), r.text("section_name"), r.optionalText("section_subname"),
            IntArrayConverter::fromSql(r.blob("question_ids"))};
}

ColumnMap SectionedPacksTableData::toColumns() const
{
    ColumnMap map{{"id", id}, {"course_id", courseId}, {"section_name", sectionName}};
    putUnlessNull(map, "section_subname", sectionSubname);
    // The list is encoded again on each call, by the counterpart of the converter that fromRow
    // uses.
    map.emplace_back("question_ids", IntArrayConverter::toSql(questionIds));
    return map;
}

RangePacksTableData RangePacksTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    const RowReader r(row, prefix);
    return {r.integer("id"), r.text("course_id"), r.integer("start_range"), r.integer("end_range"),
            IntArrayConverter::fromSql(r.blob("question_ids"))};
}

ColumnMap RangePacksTableData::toColumns() const
{
    return {{"id", id},
            {"course_id", courseId},
            {"start_range", startRange},
            {"end_range", endRange},
            {"question_ids", IntArrayConverter::toSql(questionIds)}};
}

} // namespace tavrimo

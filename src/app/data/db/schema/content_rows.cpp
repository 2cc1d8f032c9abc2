/*
 * Ties four content tables to their C++ row structs through one field list per table. A list's
 * fields() hands the visitor a member together with its column description, and tableOf,
 * readFields and writeFields all take that same list, so the table spec, reading and writing
 * cannot drift apart. The row type is a template parameter because toColumns() passes a const row
 * while reading has to fill a mutable one. A new column needs a visit() line here, the member it
 * names in the struct, and a migration step for files that already exist.
 */
#include "data/db/schema/content_rows.h"

#include "data/db/schema/column_codecs.h"
#include "data/db/schema/velmora_schema.h"

namespace tavrimo {

namespace {

// Serves two row types: CoursesTableData with plain members and CoursesTableCompanion with
// optional ones. Both must keep the same member names, or fields() stops compiling for one of
// them.
struct CoursesFields {
    using Row = CoursesTableData;
    static constexpr const char *table = "courses_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        visit(row.id, key("id"));
        visit(row.name, column("name"));
        visit(row.sectionName, column("section_name"));
        visit(row.fileName, column("file_name"));
        visit(row.version, column("version"));
        visit(row.generatedDate, column("generated_date"));
        visit(row.isMultiCasesAvailable, column("is_multi_cases_available"));
        // A companion may leave this member absent, so the column has a default; 0 agrees with the
        // false that CoursesTableData starts with.
        visit(row.isPracticeAvailable, column("is_practice_available").byDefault("0"));
        visit(row.isCurrent, column("is_current"));
    }
};

struct QuestionsFields {
    using Row = QuestionsTableData;
    static constexpr const char *table = "questions_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        visit(row.id, key("id"));
        // Marked as a key next to id, so a question is identified by the pair: id 5 in one course
        // and id 5 in another are different rows.
        visit(row.courseId, key("course_id").referencingCourses());
        visit(row.number, column("number"));
        visit(row.questionText, column("question_text"));
        visit(row.answers, column("answers"));
        visit(row.imageRef, column("image_ref"));
        visit(row.deleted, column("deleted").byDefault("0"));
    }
};

struct SectionedPacksFields {
    using Row = SectionedPacksTableData;
    static constexpr const char *table = "sectioned_packs_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        visit(row.id, key("id"));
        visit(row.courseId, key("course_id").referencingCourses());
        visit(row.sectionName, column("section_name"));
        visit(row.sectionSubname, column("section_subname"));
        // The whole id list lives in this one column, so it is read and replaced as a unit, not id
        // by id.
        visit(row.questionIds, column("question_ids"));
    }
};

struct RangePacksFields {
    using Row = RangePacksTableData;
    static constexpr const char *table = "range_packs_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        visit(row.id, key("id"));
        visit(row.courseId, key("course_id").referencingCourses());
        visit(row.startRange, column("start_range"));
        visit(row.endRange, column("end_range"));
        visit(row.questionIds, column("question_ids"));
    }
};

} // namespace

const TableSpec &tables::coursesTable()
{
    return tableOf<CoursesFields>();
}
const TableSpec &tables::questionsTable()
{
    return tableOf<QuestionsFields>();
}
const TableSpec &tables::sectionedPacksTable()
{
    return tableOf<SectionedPacksFields>();
}
const TableSpec &tables::rangePacksTable()
{
    return tableOf<RangePacksFields>();
}

const TableSpec &CoursesTableData::table()
{
    return tableOf<CoursesFields>();
}
// Same spec as CoursesTableData::table(), so partial and full writes address the same table.
const TableSpec &CoursesTableCompanion::table()
{
    return tableOf<CoursesFields>();
}
const TableSpec &QuestionsTableData::table()
{
    return tableOf<QuestionsFields>();
}
const TableSpec &SectionedPacksTableData::table()
{
    return tableOf<SectionedPacksFields>();
}
const TableSpec &RangePacksTableData::table()
{
    return tableOf<RangePacksFields>();
}

CoursesTableData CoursesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<CoursesFields>(row, prefix);
}
// Yields all nine columns, so members left at their initial values are written too and overwrite
// what an existing row holds. Use the companion to change just some columns.
ColumnMap CoursesTableData::toColumns() const
{
    return writeFields<CoursesFields>(*this);
}
// Skips members without a value: a companion with just id and isCurrent set yields the columns id
// and is_current.
ColumnMap CoursesTableCompanion::toColumns() const
{
    return writePresentFields<CoursesFields>(*this);
}

QuestionsTableData QuestionsTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<QuestionsFields>(row, prefix);
}
ColumnMap QuestionsTableData::toColumns() const
{
    return writeFields<QuestionsFields>(*this);
}

SectionedPacksTableData SectionedPacksTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<SectionedPacksFields>(row, prefix);
}
ColumnMap SectionedPacksTableData::toColumns() const
{
    return writeFields<SectionedPacksFields>(*this);
}

RangePacksTableData RangePacksTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<RangePacksFields>(row, prefix);
}
ColumnMap RangePacksTableData::toColumns() const
{
    return writeFields<RangePacksFields>(*this);
}

} // namespace tavrimo

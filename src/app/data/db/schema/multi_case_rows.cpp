/*
 * Ties the clinical-case row structs to their SQLite tables. Each Fields struct pairs the members
 * of a row with column names in one list, and the shared templates tableOf, readFields,
 * writeFields and writePresentFields are run with that list. The public methods further down hold
 * no logic of their own; they only pick the list for their type. A new column therefore needs a
 * member in the row struct, and in its companion if there is one, plus one visit line here.
 */
#include "data/db/schema/multi_case_rows.h"

#include "data/db/schema/column_codecs.h"
#include "data/db/schema/velmora_schema.h"

namespace tavrimo {

namespace {

// The row type R is left open because one list has to serve a row being filled as well as the
// const row that toColumns passes on.
struct MultiCaseInfoFields {
    using Row = MultiCaseInfoTableData;
    static constexpr const char *table = "multi_case_info_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        // Case id and course id are both marked as key parts, so neither identifies a row alone.
        visit(row.multiCaseId, key("multi_case_id"));
        visit(row.courseId, key("course_id"));
        visit(row.number, column("number"));
        visit(row.description, column("description"));
        visit(row.questions, column("questions"));
        visit(row.diagnosis, column("diagnosis"));
    }
};

struct MultiCaseVersionFields {
    using Row = MultiCaseVersionTableData;
    static constexpr const char *table = "multi_case_version_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        // The course id is the only key part here, which means one version per course.
        visit(row.courseId, key("course_id"));
        visit(row.version, column("version"));
    }
};

struct MultiCasesTopicsFields {
    using Row = MultiCasesTopicsTableData;
    static constexpr const char *table = "multi_cases_topics_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        visit(row.id, key("id"));
        // Besides being a key part, this is the one course id among these lists that is also
        // marked as referencing the courses.
        visit(row.courseId, key("course_id").referencingCourses());
        visit(row.topicName, column("topic_name"));
        visit(row.topicSubname, column("topic_subname"));
        visit(row.multiCasesIds, column("multi_cases_ids"));
    }
};

struct MultiCaseUserProgressFields {
    using Row = MultiCaseUserProgressTableData;
    static constexpr const char *table = "multi_case_user_progress_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        // Visits the sync marker members ahead of the table's own columns. The visitor is passed
        // without being moved, because the lines below go on using it.
        syncMarkerFields(row, visit);
        visit(row.multiCaseId, key("multi_case_id"));
        visit(row.courseId, key("course_id"));
        visit(row.medal, column("medal"));
        visit(row.bestExamResult, column("best_exam_result"));
    }
};

// Used for the full row and for the companion. Members are looked up by name when the template is
// instantiated, so both structs must spell them alike; a missing one stops the build.
struct MultiCasesFavoritesFields {
    using Row = MultiCasesFavoritesTableData;
    static constexpr const char *table = "multi_cases_favorites_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        syncMarkerFields(row, visit);
        visit(row.multiCaseId, key("multi_case_id"));
        visit(row.courseId, key("course_id"));
        visit(row.isFavorite, column("is_favorite"));
    }
};

} // namespace

// The named accessors and the static table() methods of the rows lead to the same tableOf call, so
// a table is described in one place only.
const TableSpec &tables::multiCaseInfoTable()
{
    return tableOf<MultiCaseInfoFields>();
}
const TableSpec &tables::multiCaseVersionTable()
{
    return tableOf<MultiCaseVersionFields>();
}
const TableSpec &tables::multiCasesTopicsTable()
{
    return tableOf<MultiCasesTopicsFields>();
}
const TableSpec &tables::multiCaseUserProgressTable()
{
    return tableOf<MultiCaseUserProgressFields>();
}
const TableSpec &tables::multiCasesFavoritesTable()
{
    return tableOf<MultiCasesFavoritesFields>();
}

const TableSpec &MultiCaseInfoTableData::table()
{
    return tables::multiCaseInfoTable();
}
const TableSpec &MultiCaseVersionTableData::table()
{
    return tables::multiCaseVersionTable();
}
const TableSpec &MultiCasesTopicsTableData::table()
{
    return tables::multiCasesTopicsTable();
}
const TableSpec &MultiCaseUserProgressTableData::table()
{
    return tables::multiCaseUserProgressTable();
}
// The companion answers with the table of its full row, so partial and full writes have the same
// target.
const TableSpec &MultiCaseUserProgressTableCompanion::table()
{
    return tables::multiCaseUserProgressTable();
}
const TableSpec &MultiCasesFavoritesTableData::table()
{
    return tables::multiCasesFavoritesTable();
}
const TableSpec &MultiCasesFavoritesTableCompanion::table()
{
    return tables::multiCasesFavoritesTable();
}

// The prefix is handed on untouched to readFields; callers that leave it out pass an empty one.
MultiCaseInfoTableData MultiCaseInfoTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<MultiCaseInfoFields>(row, prefix);
}
ColumnMap MultiCaseInfoTableData::toColumns() const
{
    return writeFields<MultiCaseInfoFields>(*this);
}

MultiCaseVersionTableData MultiCaseVersionTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<MultiCaseVersionFields>(row, prefix);
}
ColumnMap MultiCaseVersionTableData::toColumns() const
{
    return writeFields<MultiCaseVersionFields>(*this);
}

MultiCasesTopicsTableData MultiCasesTopicsTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<MultiCasesTopicsFields>(row, prefix);
}
ColumnMap MultiCasesTopicsTableData::toColumns() const
{
    return writeFields<MultiCasesTopicsFields>(*this);
}

MultiCaseUserProgressTableData MultiCaseUserProgressTableData::fromRow(const SqliteStatement &row,
                                                                       const QString &prefix)
{
    return readFields<MultiCaseUserProgressFields>(row, prefix);
}
ColumnMap MultiCaseUserProgressTableData::toColumns() const
{
    return writeFields<MultiCaseUserProgressFields>(*this);
}
// Goes through writePresentFields where the full row uses writeFields, because each companion
// member is an optional that may be unset. It uses the same column list, so names cannot drift
// between full and partial writes.
ColumnMap MultiCaseUserProgressTableCompanion::toColumns() const
{
    return writePresentFields<MultiCaseUserProgressFields>(*this);
}

MultiCasesFavoritesTableData MultiCasesFavoritesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<MultiCasesFavoritesFields>(row, prefix);
}
ColumnMap MultiCasesFavoritesTableData::toColumns() const
{
    return writeFields<MultiCasesFavoritesFields>(*this);
}
// As with progress, only the members that were set are meant to become columns.
ColumnMap MultiCasesFavoritesTableCompanion::toColumns() const
{
    return writePresentFields<MultiCasesFavoritesFields>(*this);
}

} // namespace tavrimo

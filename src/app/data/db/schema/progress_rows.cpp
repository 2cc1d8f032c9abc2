/*
 * Ties the progress rows of tests and practice to their SQLite tables. One Fields list per row
 * form pairs members with columns, and the same list is used to describe the table, read a row,
 * write a full row and write the set part of a companion. The two frequencies tables share a
 * single templated list and differ only in the table name chosen by a tag type. Their methods are
 * templates too, defined here and instantiated at the end for the two tags.
 */
#include "data/db/schema/progress_rows.h"

#include "data/db/schema/column_codecs.h"
#include "data/db/schema/velmora_schema.h"

namespace tavrimo {

namespace {

// Favorite and learned are separate flags on one row per question and course, so a full write of
// one carries the other along.
struct FavoritesFields {
    using Row = FavoritesTableData;
    static constexpr const char *table = "favorites_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        // Adds the sync marker members before the table's own columns; rows and companions passed
        // in here must therefore both have them.
        syncMarkerFields(row, visit);
        visit(row.questionId, key("question_id"));
        visit(row.courseId, key("course_id"));
        visit(row.isFavorite, column("is_favorite"));
        visit(row.isLearned, column("is_learned"));
    }
};

struct MistakesFields {
    using Row = MistakesTableData;
    static constexpr const char *table = "mistakes_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        syncMarkerFields(row, visit);
        visit(row.questionId, key("question_id"));
        visit(row.courseId, key("course_id"));
        // The defaults are SQL text and agree with the initial values in MistakesTableData: "1"
        // with haveMistake = true, "0" with mistakeCount = 0. Change them together, or a row
        // inserted without these columns will differ from a default-built record.
        visit(row.haveMistake, column("have_mistake").byDefault("1"));
        visit(row.mistakeCount, column("mistake_count").byDefault("0"));
    }
};

// Frequencies tables of both kinds share their columns.
template <typename Table>
struct FrequenciesFields {
    using Row = FrequenciesTableData<Table>;
    // Only declared here, because the name is the one thing that differs between the tables. Each
    // tag needs its own definition below.
    static const char *const table;

    // R may be the Data struct with typed members or the companion, whose members are optional
    // SqlValue; only the member names have to agree.
    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        syncMarkerFields(row, visit);
        visit(row.questionId, key("question_id"));
        visit(row.courseId, key("course_id"));
        visit(row.dropsCount, column("drops_count"));
    }
};

// These specialisations must stand before the first use of the member, which is in the tables
// functions below. A string literal makes them constant-initialised, so the names are in place
// before any dynamic initialisation runs.
template <>
const char *const FrequenciesFields<QuestionsFrequenciesTable>::table = "questions_frequencies_table";
template <>
const char *const FrequenciesFields<PracticeQuestionFrequenciesTable>::table = "practice_question_frequencies_table";

struct QuestionsPackUserProgressFields {
    using Row = QuestionsPackUserProgressTableData;
    static constexpr const char *table = "questions_pack_user_progress_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        syncMarkerFields(row, visit);
        visit(row.packId, key("pack_id"));
        visit(row.courseId, key("course_id"));
        // Part of the key, so pack 5 as a section and pack 5 as a non-section of the same course
        // are two rows with separate progress.
        visit(row.isSection, key("is_section"));
        // No default, unlike is_completed: the member is an optional, and a missing value means
        // there is no result yet.
        visit(row.bestResult, column("best_result"));
        visit(row.isCompleted, column("is_completed").byDefault("0"));
    }
};

struct PracticeStationProgressFields {
    using Row = PracticeStationProgressTableData;
    static constexpr const char *table = "practice_station_progress_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        syncMarkerFields(row, visit);
        visit(row.courseId, key("course_id"));
        visit(row.stationId, key("station_id"));
        // The default "0" matches isDone = false in the row struct.
        visit(row.isDone, column("is_done").byDefault("0"));
    }
};

} // namespace

// These accessors give each table a name within tables; the static table() methods of the
// non-template rows forward to them.
const TableSpec &tables::favoritesTable()
{
    return tableOf<FavoritesFields>();
}
const TableSpec &tables::mistakesTable()
{
    return tableOf<MistakesFields>();
}
const TableSpec &tables::questionsFrequenciesTable()
{
    return tableOf<FrequenciesFields<QuestionsFrequenciesTable>>();
}
// Same list template as above; the tag alone selects the practice table.
const TableSpec &tables::practiceQuestionFrequenciesTable()
{
    return tableOf<FrequenciesFields<PracticeQuestionFrequenciesTable>>();
}
const TableSpec &tables::questionsPackUserProgressTable()
{
    return tableOf<QuestionsPackUserProgressFields>();
}
const TableSpec &tables::practiceStationProgressTable()
{
    return tableOf<PracticeStationProgressFields>();
}

const TableSpec &FavoritesTableData::table()
{
    return tables::favoritesTable();
}
// Companions report the table of their full row, so that a partial write lands in the same place.
const TableSpec &FavoritesTableCompanion::table()
{
    return tables::favoritesTable();
}
const TableSpec &MistakesTableData::table()
{
    return tables::mistakesTable();
}
const TableSpec &MistakesTableCompanion::table()
{
    return tables::mistakesTable();
}
const TableSpec &QuestionsPackUserProgressTableData::table()
{
    return tables::questionsPackUserProgressTable();
}
const TableSpec &QuestionsPackUserProgressTableCompanion::table()
{
    return tables::questionsPackUserProgressTable();
}
const TableSpec &PracticeStationProgressTableData::table()
{
    return tables::practiceStationProgressTable();
}
const TableSpec &PracticeStationProgressTableCompanion::table()
{
    return tables::practiceStationProgressTable();
}

// Reading and writing use one list, so a column that toColumns writes is also one that fromRow
// reads.
FavoritesTableData FavoritesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<FavoritesFields>(row, prefix);
}
ColumnMap FavoritesTableData::toColumns() const
{
    return writeFields<FavoritesFields>(*this);
}
// Members left unset are not meant to reach the column map, which is why this calls
// writePresentFields instead of writeFields.
ColumnMap FavoritesTableCompanion::toColumns() const
{
    return writePresentFields<FavoritesFields>(*this);
}

MistakesTableData MistakesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<MistakesFields>(row, prefix);
}
ColumnMap MistakesTableData::toColumns() const
{
    return writeFields<MistakesFields>(*this);
}
ColumnMap MistakesTableCompanion::toColumns() const
{
    return writePresentFields<MistakesFields>(*this);
}

QuestionsPackUserProgressTableData QuestionsPackUserProgressTableData::fromRow(const SqliteStatement &row,
                                                                               const QString &prefix)
{
    return readFields<QuestionsPackUserProgressFields>(row, prefix);
}
ColumnMap QuestionsPackUserProgressTableData::toColumns() const
{
    return writeFields<QuestionsPackUserProgressFields>(*this);
}
// bestResult is a nested optional here, so a present but empty inner value is still a set field,
// unlike an unset one.
ColumnMap QuestionsPackUserProgressTableCompanion::toColumns() const
{
    return writePresentFields<QuestionsPackUserProgressFields>(*this);
}

PracticeStationProgressTableData PracticeStationProgressTableData::fromRow(const SqliteStatement &row,
                                                                           const QString &prefix)
{
    return readFields<PracticeStationProgressFields>(row, prefix);
}
ColumnMap PracticeStationProgressTableData::toColumns() const
{
    return writeFields<PracticeStationProgressFields>(*this);
}
ColumnMap PracticeStationProgressTableCompanion::toColumns() const
{
    return writePresentFields<PracticeStationProgressFields>(*this);
}

// Calls tableOf directly because the tag is known only as a template parameter. The named
// accessors for the two tags use the same instantiations, so both routes agree.
template <typename Table>
const TableSpec &FrequenciesTableData<Table>::table()
{
    return tableOf<FrequenciesFields<Table>>();
}
template <typename Table>
const TableSpec &FrequenciesTableCompanion<Table>::table()
{
    return tableOf<FrequenciesFields<Table>>();
}
template <typename Table>
FrequenciesTableData<Table> FrequenciesTableData<Table>::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<FrequenciesFields<Table>>(row, prefix);
}
template <typename Table>
ColumnMap FrequenciesTableData<Table>::toColumns() const
{
    return writeFields<FrequenciesFields<Table>>(*this);
}
// The values are already SqlValue, so an increment expression can pass through here in place of a
// plain number.
template <typename Table>
ColumnMap FrequenciesTableCompanion<Table>::toColumns() const
{
    return writePresentFields<FrequenciesFields<Table>>(*this);
}

// Other source files see only the declarations, so without these four lines their calls would not
// link. They must follow the member definitions, since an explicit instantiation covers just the
// members defined by then. A new tag needs a Data and a Companion line here and a table name
// above.
template struct FrequenciesTableData<QuestionsFrequenciesTable>;
template struct FrequenciesTableCompanion<QuestionsFrequenciesTable>;
template struct FrequenciesTableData<PracticeQuestionFrequenciesTable>;
template struct FrequenciesTableCompanion<PracticeQuestionFrequenciesTable>;

} // namespace tavrimo

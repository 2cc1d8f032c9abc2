#include "data/db/schema/progress_rows.h"

#include "data/db/schema/column_codecs.h"
#include "data/db/schema/velmora_schema.h"

namespace tavrimo {

namespace {

struct FavoritesFields {
    using Row = FavoritesTableData;
    static constexpr const char *table = "favorites_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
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
        visit(row.haveMistake, column("have_mistake").byDefault("1"));
        visit(row.mistakeCount, column("mistake_count").byDefault("0"));
    }
};

// Frequencies tables of both kinds share their columns.
struct FrequenciesColumns {
    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        syncMarkerFields(row, visit);
        visit(row.questionId, key("question_id"));
        visit(row.courseId, key("course_id"));
        visit(row.dropsCount, column("drops_count"));
    }
};

struct QuestionsFrequenciesFields : FrequenciesColumns {
    using Row = QuestionsFrequenciesTableData;
    static constexpr const char *table = "questions_frequencies_table";
};

struct PracticeQuestionFrequenciesFields : FrequenciesColumns {
    using Row = PracticeQuestionFrequenciesTableData;
    static constexpr const char *table = "practice_question_frequencies_table";
};

struct QuestionsPackUserProgressFields {
    using Row = QuestionsPackUserProgressTableData;
    static constexpr const char *table = "questions_pack_user_progress_table";

    template <typename R, typename Visit>
    static void fields(R &row, Visit &&visit)
    {
        syncMarkerFields(row, visit);
        visit(row.packId, key("pack_id"));
        visit(row.courseId, key("course_id"));
        visit(row.isSection, key("is_section"));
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
        visit(row.isDone, column("is_done").byDefault("0"));
    }
};

} // namespace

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
    return tableOf<QuestionsFrequenciesFields>();
}
const TableSpec &tables::practiceQuestionFrequenciesTable()
{
    return tableOf<PracticeQuestionFrequenciesFields>();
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
const TableSpec &QuestionsFrequenciesTableData::table()
{
    return tables::questionsFrequenciesTable();
}
const TableSpec &QuestionsFrequenciesTableCompanion::table()
{
    return tables::questionsFrequenciesTable();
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
const TableSpec &PracticeQuestionFrequenciesTableData::table()
{
    return tables::practiceQuestionFrequenciesTable();
}
const TableSpec &PracticeQuestionFrequenciesTableCompanion::table()
{
    return tables::practiceQuestionFrequenciesTable();
}

FavoritesTableData FavoritesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<FavoritesFields>(row, prefix);
}
ColumnMap FavoritesTableData::toColumns() const
{
    return writeFields<FavoritesFields>(*this);
}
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

QuestionsFrequenciesTableData QuestionsFrequenciesTableData::fromRow(const SqliteStatement &row, const QString &prefix)
{
    return readFields<QuestionsFrequenciesFields>(row, prefix);
}
ColumnMap QuestionsFrequenciesTableData::toColumns() const
{
    return writeFields<QuestionsFrequenciesFields>(*this);
}
ColumnMap QuestionsFrequenciesTableCompanion::toColumns() const
{
    return writePresentFields<QuestionsFrequenciesFields>(*this);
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

PracticeQuestionFrequenciesTableData PracticeQuestionFrequenciesTableData::fromRow(const SqliteStatement &row,
                                                                                   const QString &prefix)
{
    return readFields<PracticeQuestionFrequenciesFields>(row, prefix);
}
ColumnMap PracticeQuestionFrequenciesTableData::toColumns() const
{
    return writeFields<PracticeQuestionFrequenciesFields>(*this);
}
ColumnMap PracticeQuestionFrequenciesTableCompanion::toColumns() const
{
    return writePresentFields<PracticeQuestionFrequenciesFields>(*this);
}

} // namespace tavrimo

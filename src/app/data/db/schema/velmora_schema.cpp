#include "data/db/schema/velmora_schema.h"

namespace tavrimo {

ColumnSpec updatedAtMsColumn()
{
    return intColumn(QStringLiteral("updated_at_ms"), QStringLiteral("updatedAtMs"));
}

ColumnSpec isDirtyColumn()
{
    return boolColumn(QStringLiteral("is_dirty"), QStringLiteral("isDirty")).byDefault(QStringLiteral("1"));
}

ColumnSpec courseIdColumn()
{
    return textColumn(QStringLiteral("course_id"), QStringLiteral("courseId")).viaConverter();
}

namespace tables {

namespace {

ColumnSpec col(const char *name, const char *field, ColumnType type)
{
    return ColumnSpec{QString::fromLatin1(name), QString::fromLatin1(field), type};
}

} // namespace

#define TAVRIMO_TABLE(accessor, ...)                                                                               \
    const TableSpec &accessor()                                                                                    \
    {                                                                                                              \
        static const TableSpec spec = __VA_ARGS__;                                                                 \
        return spec;                                                                                               \
    }

using T = ColumnType;

TAVRIMO_TABLE(multiCaseInfoTable,
              {"multi_case_info_table",
               {col("multi_case_id", "multiCaseId", T::text), courseIdColumn(), col("number", "number", T::integer),
                blobColumn("description", "description"), blobColumn("questions", "questions"),
                col("diagnosis", "diagnosis", T::text).orNull()},
               {"multi_case_id", "course_id"}})

TAVRIMO_TABLE(multiCaseVersionTable,
              {"multi_case_version_table", {courseIdColumn(), col("version", "version", T::integer)}, {"course_id"}})

TAVRIMO_TABLE(multiCaseUserProgressTable,
              {"multi_case_user_progress_table",
               {updatedAtMsColumn(), isDirtyColumn(), col("multi_case_id", "multiCaseId", T::text), courseIdColumn(),
                col("medal", "medal", T::text).viaConverter(),
                blobColumn("best_exam_result", "bestExamResult").orNull()},
               {"multi_case_id", "course_id"}})

TAVRIMO_TABLE(coursesTable,
              {"courses_table",
               {col("id", "id", T::text).viaConverter(), col("name", "name", T::text),
                col("section_name", "sectionName", T::text), col("file_name", "fileName", T::text),
                col("version", "version", T::integer), col("generated_date", "generatedDate", T::integer),
                col("is_multi_cases_available", "isMultiCasesAvailable", T::boolean),
                col("is_practice_available", "isPracticeAvailable", T::boolean).byDefault("0"),
                col("is_current", "isCurrent", T::boolean)},
               {"id"}})

TAVRIMO_TABLE(multiCasesTopicsTable,
              {"multi_cases_topics_table",
               {col("id", "id", T::integer), courseIdColumn().referencingCourses(),
                col("topic_name", "topicName", T::text), col("topic_subname", "topicSubname", T::text).orNull(),
                blobColumn("multi_cases_ids", "multiCasesIds")},
               {"id", "course_id"}})

TAVRIMO_TABLE(multiCasesFavoritesTable,
              {"multi_cases_favorites_table",
               {updatedAtMsColumn(), isDirtyColumn(), col("multi_case_id", "multiCaseId", T::text), courseIdColumn(),
                col("is_favorite", "isFavorite", T::boolean)},
               {"multi_case_id", "course_id"}})

TAVRIMO_TABLE(questionsPackUserProgressTable,
              {"questions_pack_user_progress_table",
               {updatedAtMsColumn(), isDirtyColumn(), col("pack_id", "packId", T::integer), courseIdColumn(),
                col("is_section", "isSection", T::boolean), col("best_result", "bestResult", T::integer).orNull(),
                col("is_completed", "isCompleted", T::boolean).byDefault("0")},
               {"pack_id", "course_id", "is_section"}})

TAVRIMO_TABLE(favoritesTable,
              {"favorites_table",
               {updatedAtMsColumn(), isDirtyColumn(), col("question_id", "questionId", T::integer), courseIdColumn(),
                col("is_favorite", "isFavorite", T::boolean), col("is_learned", "isLearned", T::boolean)},
               {"question_id", "course_id"}})

TAVRIMO_TABLE(mistakesTable,
              {"mistakes_table",
               {updatedAtMsColumn(), isDirtyColumn(), col("question_id", "questionId", T::integer), courseIdColumn(),
                col("have_mistake", "haveMistake", T::boolean).byDefault("1"),
                col("mistake_count", "mistakeCount", T::integer).byDefault("0")},
               {"question_id", "course_id"}})

TAVRIMO_TABLE(questionsFrequenciesTable,
              {"questions_frequencies_table",
               {updatedAtMsColumn(), isDirtyColumn(), col("question_id", "questionId", T::integer), courseIdColumn(),
                col("drops_count", "dropsCount", T::integer)},
               {"question_id", "course_id"}})

TAVRIMO_TABLE(practiceStationProgressTable,
              {"practice_station_progress_table",
               {updatedAtMsColumn(), isDirtyColumn(), courseIdColumn(), col("station_id", "stationId", T::integer),
                col("is_done", "isDone", T::boolean).byDefault("0")},
               {"course_id", "station_id"}})

TAVRIMO_TABLE(practiceQuestionFrequenciesTable,
              {"practice_question_frequencies_table",
               {updatedAtMsColumn(), isDirtyColumn(), col("question_id", "questionId", T::integer), courseIdColumn(),
                col("drops_count", "dropsCount", T::integer)},
               {"question_id", "course_id"}})

TAVRIMO_TABLE(questionsTable,
              {"questions_table",
               {col("id", "id", T::integer), courseIdColumn().referencingCourses(), col("number", "number", T::integer),
                col("question_text", "questionText", T::text), blobColumn("answers", "answers"),
                col("image_ref", "imageRef", T::text).orNull(), col("deleted", "deleted", T::boolean).byDefault("0")},
               {"id", "course_id"}})

TAVRIMO_TABLE(sectionedPacksTable,
              {"sectioned_packs_table",
               {col("id", "id", T::integer), courseIdColumn().referencingCourses(),
                col("section_name", "sectionName", T::text), col("section_subname", "sectionSubname", T::text).orNull(),
                blobColumn("question_ids", "questionIds")},
               {"id", "course_id"}})

TAVRIMO_TABLE(rangePacksTable,
              {"range_packs_table",
               {col("id", "id", T::integer), courseIdColumn().referencingCourses(),
                col("start_range", "startRange", T::integer), col("end_range", "endRange", T::integer),
                blobColumn("question_ids", "questionIds")},
               {"id", "course_id"}})

#undef TAVRIMO_TABLE

} // namespace tables

const std::vector<const TableSpec *> &velmoraSchema()
{
    using namespace tables;
    static const std::vector<const TableSpec *> all{
        &multiCaseInfoTable(),       &multiCaseVersionTable(),           &multiCaseUserProgressTable(),
        &coursesTable(),             &multiCasesTopicsTable(),           &multiCasesFavoritesTable(),
        &questionsPackUserProgressTable(), &favoritesTable(),            &mistakesTable(),
        &questionsFrequenciesTable(), &practiceStationProgressTable(),   &practiceQuestionFrequenciesTable(),
        &questionsTable(),           &sectionedPacksTable(),             &rangePacksTable()};
    return all;
}

} // namespace tavrimo

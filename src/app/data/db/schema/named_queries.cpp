/*
 * Runs fixed reads that are limited to one course: two counts and two full selects. The course id
 * is bound as a parameter and never becomes part of the SQL text.
 */
#include "data/db/schema/named_queries.h"

#include "data/db/query/row_codec.h"

namespace tavrimo::queries {

namespace {

// The SQL passed in must name its result _c0, as that is the column read here. COUNT(*) without
// GROUP BY yields one row even when nothing matches, so a course without rows gives 0.
std::int64_t count(SqlExecutor &executor, const QString &sql, const CourseId &courseId)
{
    std::int64_t result = 0;
    executor.select(sql, {courseId.id}, [&](const SqliteStatement &row) { result = RowReader(row).integer("_c0"); });
    return result;
}

} // namespace

std::int64_t getQuestionsCount(SqlExecutor &executor, const CourseId &courseId)
{
    return count(executor, QStringLiteral("SELECT COUNT(*) AS _c0 FROM questions_table WHERE course_id = ?1"),
                 courseId);
}

std::int64_t getMultiCasesCount(SqlExecutor &executor, const CourseId &courseId)
{
    return count(executor, QStringLiteral("SELECT COUNT(*) AS _c0 FROM multi_case_info_table WHERE course_id = ?1"),
                 courseId);
}

// There is no ORDER BY, so callers must not rely on the order of the packs.
std::vector<RangePacksTableData> selectAllRangePacks(SqlExecutor &executor, const CourseId &courseId)
{
    return executor.selectRows<RangePacksTableData>(
        QStringLiteral("SELECT * FROM range_packs_table WHERE course_id = ?1"), {courseId.id});
}

std::vector<SectionedPacksTableData> selectAllSectionedPacks(SqlExecutor &executor, const CourseId &courseId)
{
    return executor.selectRows<SectionedPacksTableData>(
        QStringLiteral("SELECT * FROM sectioned_packs_table WHERE course_id = ?1"), {courseId.id});
}

} // namespace tavrimo::queries

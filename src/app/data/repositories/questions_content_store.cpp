/*
 * Swaps a course's stored content for new rows, deleting from the three content tables before
 * inserting. It opens no transaction itself, so outside one a failure midway would leave the
 * course with only part of its content.
 */
#include "data/repositories/questions_content.h"

namespace tavrimo {

void storeQuestionsContent(SqlExecutor &executor, const CourseId &courseId, const QuestionsContent &content)
{
    // Other courses' rows stay. Empty content leaves the course with no rows.
    for (const char *table : {"questions_table", "sectioned_packs_table", "range_packs_table"})
        executor.execute(QStringLiteral("DELETE FROM %1 WHERE course_id = ?1").arg(QLatin1String(table)),
                         {courseId.id});
    for (const auto &row : content.questions)
        executor.insert(row.table(), row.toColumns());
    for (const auto &row : content.sections)
        executor.insert(row.table(), row.toColumns());
    for (const auto &row : content.blocks)
        executor.insert(row.table(), row.toColumns());
}

} // namespace tavrimo

/*
 * Removes a course's progress in one batch, with each flag of params choosing its own group of
 * tables. The flags are independent, and with none set the batch runs no statement.
 */
#include "data/repositories/local_course_progress_removal_impl.h"

#include "data/db/schema/velmora_database.h"

#include <initializer_list>

namespace tavrimo {

namespace {

void deleteForCourse(SqlExecutor &e, std::initializer_list<const char *> tables, const CourseId &courseId)
{
    // The name fills %1; ?1 is left for the bound course id.
    for (const char *table : tables)
        e.execute(QStringLiteral("DELETE FROM %1 WHERE course_id = ?1").arg(QLatin1String(table)), {courseId.id});
}

} // namespace

QCoro::Task<> LocalCourseProgressRemovalImpl::run(CourseId courseId, RemoveCourseProgressParams params)
{
    auto removing = m_database.batch([courseId, params](SqlExecutor &e) {
        if (params.removeTests) {
            // Only the learned mark changes; updated_at_ms and is_dirty are left alone, as there
            // is no synchronisation to inform.
            e.execute(
                QStringLiteral("UPDATE favorites_table SET is_learned = 0 WHERE course_id = ?1 AND is_learned = 1"),
                {courseId.id});
            deleteForCourse(e, {"mistakes_table", "questions_frequencies_table", "questions_pack_user_progress_table"},
                            courseId);
        }
        if (params.removeMultiCases)
            deleteForCourse(e, {"multi_case_user_progress_table"}, courseId);
        if (params.removePracticeStations)
            deleteForCourse(e, {"practice_station_progress_table", "practice_question_frequencies_table"}, courseId);
    });
    co_await std::move(removing);
}

} // namespace tavrimo

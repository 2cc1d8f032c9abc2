/*
 * Deletes the local progress rows whose ids m_compute reports for a course. run opens a
 * transaction, computes the ids inside it and passes them to deleteProgress, which goes through
 * the id lists and names the tables that hold rows for each kind. deleteRows builds the statements
 * from those names and a key condition.
 */
#include "data/repositories/local_course_progress_cleanup_interactor.h"

#include "data/db/schema/velmora_database.h"

#include <initializer_list>

namespace tavrimo {

namespace {

// Tables of one call must share the key column names. The table replaces %1 and the condition %2,
// while ?1 and the later marks stay for the values of key, in the same order.
void deleteRows(SqlExecutor &e, std::initializer_list<const char *> tables, const QString &keyColumns,
                const SqlParams &key)
{
    for (const char *table : tables)
        e.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(table), keyColumns), key);
}

void deleteProgress(SqlExecutor &e, const ProgressIdsToRemove &ids)
{
    const QString question = QStringLiteral("question_id = ?1 AND course_id = ?2");
    for (const QuestionId &id : ids.questions)
        deleteRows(e, {"favorites_table", "mistakes_table", "questions_frequencies_table"}, question,
                   {std::int64_t(id.id), id.courseId.id});
    // is_section belongs to the key: a section and a block with the same pack_id are different
    // rows.
    for (const QuestionsPackId &id : ids.blocks)
        deleteRows(e, {"questions_pack_user_progress_table"},
                   QStringLiteral("pack_id = ?1 AND course_id = ?2 AND is_section = ?3"),
                   {std::int64_t(id.id), id.courseId.id, std::int64_t(id.isSection)});
    for (const MultiCaseId &id : ids.multiCases)
        deleteRows(e, {"multi_cases_favorites_table", "multi_case_user_progress_table"},
                   QStringLiteral("multi_case_id = ?1 AND course_id = ?2"), {id.id, id.courseId.id});
    for (const PracticeStationId &id : ids.stations)
        deleteRows(e, {"practice_station_progress_table"}, QStringLiteral("station_id = ?1 AND course_id = ?2"),
                   {std::int64_t(id.id), id.courseId.id});
    for (const PracticeQuestionId &id : ids.practiceQuestions)
        deleteRows(e, {"practice_question_frequencies_table"}, question, {std::int64_t(id.id), id.courseId.id});
}

} // namespace

QCoro::Task<> LocalCourseProgressCleanupInteractor::run(CourseId courseId)
{
    // The keys are read inside the transaction, so a write between reading and deleting cannot
    // slip in.
    auto transaction = m_database.transaction([this, courseId](DatabaseExecutor &tx) -> QCoro::Task<> {
        auto computing = m_compute.run(courseId);
        const ProgressIdsToRemove ids = co_await std::move(computing);
        // ids is captured by reference and lives in this coroutine, so the batch has to be awaited
        // before the coroutine ends.
        auto deleting = tx.batch([&ids](SqlExecutor &e) { deleteProgress(e, ids); });
        co_await std::move(deleting);
    });
    co_await std::move(transaction);
}

} // namespace tavrimo

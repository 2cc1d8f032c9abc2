/*
 * Coroutine helpers that carry progress SQL to the database. One-off reads and writes are packed
 * into a job for doInBackground and awaited, while watchQuestionIds hands its statement to
 * watchRows and returns a stream. deleteQuestionRow only builds its text and passes it on to
 * execute.
 */
#include "data/db/schema/progress_statements.h"

namespace tavrimo::progress {

QCoro::Task<bool> hasAnyRow(VelmoraDatabase &database, QString table)
{
    // The table name is one of the program's own, never outside input.
    const QString sql = QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" LIMIT 1");
    auto task = database.doInBackground([sql](SqlExecutor &e) {
        bool found = false;
        // For an empty table the callback never runs, so found stays false.
        e.select(sql, {}, [&](const SqliteStatement &) { found = true; });
        return found;
    });
    const bool found = co_await std::move(task);
    co_return found;
}

QCoro::Task<> execute(VelmoraDatabase &database, QString sql, SqlParams params)
{
    // The job runs later on another thread, so it owns the text and the parameters.
    auto task = database.doInBackground(
        [sql = std::move(sql), params = std::move(params)](SqlExecutor &e) { e.execute(sql, params); });
    co_await std::move(task);
}

Stream<QSet<QuestionId>> watchQuestionIds(VelmoraDatabase &database, QString sql, CourseId courseId)
{
    return watchRows<QSet<QuestionId>>(database, std::move(sql), {courseId.id},
                                       [courseId](QSet<QuestionId> &ids, const SqliteStatement &row) {
                                           // Rows that repeat an id leave one entry in the set.
                                           ids.insert(QuestionId{int(row.integer(0)), courseId});
                                       });
}

// Here ?1 is the question and ?2 the course, unlike watchQuestionIds, where ?1 is the course.
QCoro::Task<> deleteQuestionRow(VelmoraDatabase &database, QString table, QuestionId id)
{
    // The table name is one of the program's own, never outside input.
    auto task = execute(
        database, QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE question_id = ?1 AND course_id = ?2"),
        {std::int64_t(id.id), id.courseId.id});
    co_await std::move(task);
}

} // namespace tavrimo::progress

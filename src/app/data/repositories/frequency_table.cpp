/*
 * Reads and changes per-question drop counts in the table whose name is given to the constructor.
 * An increment stamps the row, marks it dirty and goes through m_syncTrigger, while the two
 * deletes take no stamp and do not use the trigger. The table needs a unique key on question_id
 * and course_id, because the upsert relies on that conflict.
 */
#include "data/repositories/frequency_table.h"

#include "data/db/schema/progress_statements.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/sync_trigger.h"

namespace tavrimo {

FrequencyTable::FrequencyTable(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock, QString table)
    : m_database(database),
      m_syncTrigger(syncTrigger),
      m_clock(clock),
      m_table(std::move(table))
{
}

Stream<QHash<int, int>> FrequencyTable::counts(CourseId courseId)
{
    // A table name cannot be bound as a parameter, so m_table is joined into the SQL text and only
    // the values are bound.
    return progress::watchRows<QHash<int, int>>(m_database,
                                                QStringLiteral("SELECT question_id, drops_count FROM ") + m_table
                                                    + QStringLiteral(" WHERE course_id = ?1"),
                                                {courseId.id}, [](QHash<int, int> &counts, const SqliteStatement &row) {
                                                    counts.insert(int(row.integer(0)), int(row.integer(1)));
                                                });
}

QCoro::Task<> FrequencyTable::increment(QList<std::pair<int, CourseId>> questions)
{
    // A new row starts at 1 and an existing one goes up by 1: question 7, listed twice and without
    // a row, is inserted with 1, then raised to 2.
    const QString sql = QStringLiteral("INSERT INTO ") + m_table
        + QStringLiteral(" (updated_at_ms, is_dirty, question_id, course_id, drops_count) VALUES (?1, 1, ?2, ?3, 1) "
                         "ON CONFLICT (question_id, course_id) DO UPDATE SET updated_at_ms = ?1, is_dirty = 1, "
                         "drops_count = drops_count + 1");
    // The stamp is taken once, so all rows of one call share it.
    auto write = m_database.batch([sql, questions, now = m_clock.stampChange()](SqlExecutor &e) {
        for (const auto &[id, courseId] : questions)
            e.execute(sql, {now, std::int64_t(id), courseId.id});
    });
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<> FrequencyTable::deleteForCourse(CourseId courseId)
{
    auto task = progress::execute(
        m_database, QStringLiteral("DELETE FROM ") + m_table + QStringLiteral(" WHERE course_id = ?1"), {courseId.id});
    co_await std::move(task);
}

QCoro::Task<bool> FrequencyTable::hasAny()
{
    auto task = progress::hasAnyRow(m_database, m_table);
    const bool found = co_await std::move(task);
    co_return found;
}

QCoro::Task<> FrequencyTable::deleteEntry(int questionId, CourseId courseId)
{
    auto task = progress::deleteQuestionRow(m_database, m_table, QuestionId{questionId, std::move(courseId)});
    co_await std::move(task);
}

} // namespace tavrimo

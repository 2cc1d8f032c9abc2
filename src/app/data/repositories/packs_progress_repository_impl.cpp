/*
 * Keeps the user's progress on question packs in questions_pack_user_progress_table, one row per
 * pack id, course and section flag. The reading methods are streams over that table. Both saving
 * methods go through upsert, which stamps the row, marks it dirty and passes the write to the sync
 * trigger, while the deletions go straight to the database with neither stamp nor trigger.
 */
#include "data/repositories/packs_progress_repository_impl.h"

#include "data/db/schema/progress_statements.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/sync_trigger.h"

namespace tavrimo {

PacksProgressRepositoryImpl::PacksProgressRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger,
                                                         ProgressClock &clock)
    : m_database(database),
      m_syncTrigger(syncTrigger),
      m_clock(clock)
{
}

// Sections come out as well as ranges, since the query does not filter on is_section. The flag is
// part of each key, so a completed range 5 and a completed section 5 are two entries.
Stream<QSet<QuestionsPackId>> PacksProgressRepositoryImpl::completedRanges(CourseId courseId)
{
    return progress::watchRows<QSet<QuestionsPackId>>(
        m_database,
        QStringLiteral("SELECT pack_id, is_section FROM questions_pack_user_progress_table "
                       "WHERE course_id = ?1 AND is_completed = 1"),
        {courseId.id}, [courseId](QSet<QuestionsPackId> &ids, const SqliteStatement &row) {
            ids.insert(QuestionsPackId{int(row.integer(0)), courseId, row.integer(1) != 0});
        });
}

Stream<int> PacksProgressRepositoryImpl::watchPackBestResult(QuestionsPackId id)
{
    // Starting from 0 makes a pack without a row read the same as one whose best_result is null.
    // The id is captured by copy because the stream can run the lambda after this method has
    // returned.
    return m_database.watch([id](SqlExecutor &e) {
        int best = 0;
        e.select(QStringLiteral("SELECT best_result FROM questions_pack_user_progress_table "
                                "WHERE course_id = ?1 AND pack_id = ?2 AND is_section = ?3"),
                 {id.courseId.id, std::int64_t(id.id), std::int64_t(id.isSection)},
                 [&](const SqliteStatement &row) { best = row.isNull(0) ? 0 : int(row.integer(0)); });
        return best;
    });
}

// Ranges only, so each key is built with a false section flag. A range without a row is absent
// from the hash, while one whose row has a null result is there with 0.
Stream<QHash<QuestionsPackId, int>> PacksProgressRepositoryImpl::watchRangeBestResults(CourseId courseId)
{
    return progress::watchRows<QHash<QuestionsPackId, int>>(
        m_database,
        QStringLiteral("SELECT pack_id, best_result FROM questions_pack_user_progress_table "
                       "WHERE course_id = ?1 AND is_section = 0"),
        {courseId.id}, [courseId](QHash<QuestionsPackId, int> &results, const SqliteStatement &row) {
            results.insert(QuestionsPackId{int(row.integer(0)), courseId, false},
                           row.isNull(1) ? 0 : int(row.integer(1)));
        });
}

// One column set on insert and on conflict; the other progress column keeps its value.
QCoro::Task<> PacksProgressRepositoryImpl::upsert(QuestionsPackId id, QString column, SqlValue value)
{
    // A parameter cannot stand for a column name, so the name is joined into the text, twice.
    // Saving 80 for range 3 inserts a row with best_result 80, or, if the row exists, sets its
    // stamp, dirty flag and best_result and leaves is_completed alone.
    const QString sql =
        QStringLiteral("INSERT INTO questions_pack_user_progress_table (updated_at_ms, is_dirty, pack_id, "
                       "course_id, is_section, ")
        + column
        + QStringLiteral(") VALUES (?1, 1, ?2, ?3, ?4, ?5) ON CONFLICT (pack_id, course_id, is_section) "
                         "DO UPDATE SET updated_at_ms = ?1, is_dirty = 1, ")
        + column + QStringLiteral(" = ?5");
    // The order of the values must follow ?1 to ?5; ?1 and ?5 serve both the insert and the update
    // half, so both write the same stamp and value.
    auto write = progress::execute(
        m_database, sql,
        {m_clock.stampChange(), std::int64_t(id.id), id.courseId.id, std::int64_t(id.isSection), value});
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

// The result is written as given and replaces the stored one whether it is higher or lower.
QCoro::Task<> PacksProgressRepositoryImpl::savePackBestResult(QuestionsPackId id, int result)
{
    auto task = upsert(std::move(id), QStringLiteral("best_result"), std::int64_t(result));
    co_await std::move(task);
}

// Works for a section too, as the id carries the flag. Completing a pack again changes only its
// stamp and dirty flag.
QCoro::Task<> PacksProgressRepositoryImpl::completeRange(QuestionsPackId id)
{
    auto task = upsert(std::move(id), QStringLiteral("is_completed"), std::int64_t(1));
    co_await std::move(task);
}

QCoro::Task<> PacksProgressRepositoryImpl::deleteAllPackProgressForCourse(CourseId courseId)
{
    auto task = progress::execute(m_database,
                                  QStringLiteral("DELETE FROM questions_pack_user_progress_table WHERE course_id = ?1"),
                                  {courseId.id});
    co_await std::move(task);
}

// Any row of any course counts, also one that holds a result but is not completed.
QCoro::Task<bool> PacksProgressRepositoryImpl::hasAnyProgress()
{
    auto task = progress::hasAnyRow(m_database, QStringLiteral("questions_pack_user_progress_table"));
    const bool found = co_await std::move(task);
    co_return found;
}

QCoro::Task<> PacksProgressRepositoryImpl::deleteEntry(QuestionsPackId id)
{
    // All three key columns are needed: without is_section, deleting range 5 would also delete
    // section 5 of the course.
    auto task = progress::execute(m_database,
                                  QStringLiteral("DELETE FROM questions_pack_user_progress_table "
                                                 "WHERE pack_id = ?1 AND course_id = ?2 AND is_section = ?3"),
                                  {std::int64_t(id.id), id.courseId.id, std::int64_t(id.isSection)});
    co_await std::move(task);
}

} // namespace tavrimo

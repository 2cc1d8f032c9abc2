/*
 * Stores medals, best exam results and favourites per case, and serves them as streams or single
 * reads. Each write stamps the row with the progress clock, sets is_dirty and is passed through
 * the sync trigger before it is awaited. Reads filter by course id, since a case is identified by
 * its own id together with its course.
 */
#include "multicases/data/multi_cases_progress_repositories.h"

#include "data/db/schema/multi_case_converters.h"
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_statements.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/sync_trigger.h"

namespace tavrimo {

MultiCasesUserProgressRepositoryImpl::MultiCasesUserProgressRepositoryImpl(VelmoraDatabase &database,
                                                                           SyncTrigger &syncTrigger,
                                                                           ProgressClock &clock)
    : m_database(database),
      m_syncTrigger(syncTrigger),
      m_clock(clock)
{
}

Stream<std::vector<MultiCaseUserProgress>> MultiCasesUserProgressRepositoryImpl::watchUserProgress(CourseId courseId)
{
    return progress::watchRows<std::vector<MultiCaseUserProgress>>(
        m_database, QStringLiteral("SELECT * FROM multi_case_user_progress_table WHERE course_id = ?1"), {courseId.id},
        [](std::vector<MultiCaseUserProgress> &rows, const SqliteStatement &statement) {
            MultiCaseUserProgressTableData row = MultiCaseUserProgressTableData::fromRow(statement);
            rows.push_back({{std::move(row.multiCaseId), std::move(row.courseId)}, row.medal, row.bestExamResult});
        });
}

Stream<MultiCaseMedal> MultiCasesUserProgressRepositoryImpl::getMedal(MultiCaseId id)
{
    // At most one row matches, as the pair of case and course is the conflict key of the upserts
    // below, so the callback has nothing to merge.
    return progress::watchRows<MultiCaseMedal>(
        m_database,
        QStringLiteral("SELECT * FROM multi_case_user_progress_table WHERE multi_case_id = ?1 AND course_id = ?2"),
        {id.id, id.courseId.id}, [](MultiCaseMedal &medal, const SqliteStatement &statement) {
            medal = MultiCaseUserProgressTableData::fromRow(statement).medal;
        });
}

QCoro::Task<std::optional<MultiCaseExamResult>> MultiCasesUserProgressRepositoryImpl::getBestExamResult(MultiCaseId id)
{
    // The id is captured by value because the reading runs as a background job.
    auto reading = m_database.doInBackground([id](SqlExecutor &e) {
        // Stays absent in two cases: the case has no row, or its row has a medal but no exam
        // result yet.
        std::optional<MultiCaseExamResult> result;
        e.select(
            QStringLiteral("SELECT * FROM multi_case_user_progress_table WHERE multi_case_id = ?1 AND course_id = ?2"),
            {id.id, id.courseId.id}, [&](const SqliteStatement &statement) {
                result = MultiCaseUserProgressTableData::fromRow(statement).bestExamResult;
            });
        return result;
    });
    std::optional<MultiCaseExamResult> result = co_await std::move(reading);
    co_return result;
}

// Inserts the case's row or, if it exists, changes just the medal, stamp and dirty mark. With gold
// and 18 of 20 stored, saving silver leaves silver and 18 of 20. The stored medal is not compared,
// so the caller decides whether the new one should replace it.
QCoro::Task<> MultiCasesUserProgressRepositoryImpl::saveMedal(MultiCaseMedal medal, MultiCaseId id)
{
    auto write = progress::execute(
        m_database,
        QStringLiteral("INSERT INTO multi_case_user_progress_table (updated_at_ms, is_dirty, multi_case_id, course_id, "
                       "medal) VALUES (?1, 1, ?2, ?3, ?4) ON CONFLICT (multi_case_id, course_id) DO UPDATE SET "
                       "updated_at_ms = ?1, is_dirty = 1, medal = ?4"),
        {m_clock.stampChange(), id.id, id.courseId.id, MultiCaseMedalConverter::toSql(medal)});
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

// Mirrors saveMedal for the other column and likewise overwrites without comparing: a stored 18 of
// 20 gives way to 15 of 20 if that is passed in. The caller has to make sure that the result
// really is the best.
QCoro::Task<> MultiCasesUserProgressRepositoryImpl::saveBestExamResult(MultiCaseId id, MultiCaseExamResult result)
{
    auto write = progress::execute(
        m_database,
        QStringLiteral("INSERT INTO multi_case_user_progress_table (updated_at_ms, is_dirty, multi_case_id, course_id, "
                       "medal, best_exam_result) VALUES (?1, 1, ?2, ?3, ?4, ?5) ON CONFLICT (multi_case_id, course_id) "
                       "DO UPDATE SET updated_at_ms = ?1, is_dirty = 1, best_exam_result = ?5"),
        {m_clock.stampChange(), id.id, id.courseId.id, MultiCaseMedalConverter::toSql(MultiCaseMedal::none),
         MultiCaseExamResultConverter::toSql(result)});
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<bool> MultiCasesUserProgressRepositoryImpl::hasAny()
{
    return progress::hasAnyRow(m_database, QStringLiteral("multi_case_user_progress_table"));
}

MultiCasesFavoritesRepositoryImpl::MultiCasesFavoritesRepositoryImpl(VelmoraDatabase &database,
                                                                     SyncTrigger &syncTrigger, ProgressClock &clock)
    : m_database(database),
      m_syncTrigger(syncTrigger),
      m_clock(clock)
{
}

// Rows with is_favorite = 0 are left by removals and must be filtered out here, or removed cases
// would show up as favourites.
Stream<QSet<MultiCaseId>> MultiCasesFavoritesRepositoryImpl::favorites(CourseId courseId)
{
    return progress::watchRows<QSet<MultiCaseId>>(
        m_database,
        QStringLiteral(
            "SELECT multi_case_id FROM multi_cases_favorites_table WHERE course_id = ?1 AND is_favorite = 1"),
        {courseId.id}, [courseId](QSet<MultiCaseId> &ids, const SqliteStatement &statement) {
            // Column 0 is the only one selected; the course id comes from the capture, as the
            // query has already fixed it.
            ids.insert({statement.text(0), courseId});
        });
}

// Replacing the whole row is enough because every column written here gets a new value; a case
// removed earlier becomes a favourite again.
QCoro::Task<> MultiCasesFavoritesRepositoryImpl::addToFavorites(MultiCaseId id)
{
    auto write = progress::execute(
        m_database,
        QStringLiteral("INSERT OR REPLACE INTO multi_cases_favorites_table (updated_at_ms, is_dirty, multi_case_id, "
                       "course_id, is_favorite) VALUES (?1, 1, ?2, ?3, 1)"),
        {m_clock.stampChange(), id.id, id.courseId.id});
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

// The row is kept with is_favorite = 0 and marked dirty instead of being deleted, so the removal
// itself remains as a change to sync. For a case that was never a favourite the update matches no
// row and adds none.
QCoro::Task<> MultiCasesFavoritesRepositoryImpl::removeFromFavorites(MultiCaseId id)
{
    auto write = progress::execute(m_database,
                                   QStringLiteral("UPDATE multi_cases_favorites_table SET updated_at_ms = ?1, "
                                                  "is_dirty = 1, is_favorite = 0 WHERE multi_case_id = ?2 AND "
                                                  "course_id = ?3"),
                                   {m_clock.stampChange(), id.id, id.courseId.id});
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<bool> MultiCasesFavoritesRepositoryImpl::hasAny()
{
    // Only the table name is passed, without the is_favorite condition that favorites() uses.
    return progress::hasAnyRow(m_database, QStringLiteral("multi_cases_favorites_table"));
}

} // namespace tavrimo

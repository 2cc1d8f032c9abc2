/*
 * Keeps the done marks of practice stations in one SQLite table, addressed by course and station.
 * Reads run as a background select or a watched query, and writes are single statements built by
 * the progress helpers. Marking a station also stamps the row, flags it dirty and goes through the
 * sync trigger, while the deletes do none of this.
 */
#include "practice/data/practice_station_progress_repository_impl.h"

#include "data/db/schema/progress_statements.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/sync_trigger.h"

namespace tavrimo {

PracticeStationProgressRepositoryImpl::PracticeStationProgressRepositoryImpl(VelmoraDatabase &database,
                                                                             SyncTrigger &syncTrigger,
                                                                             ProgressClock &clock)
    : m_database(database),
      m_syncTrigger(syncTrigger),
      m_clock(clock)
{
}

QCoro::Task<bool> PracticeStationProgressRepositoryImpl::isStationDone(CourseId courseId, int stationId)
{
    auto task = m_database.doInBackground([courseId, stationId](SqlExecutor &e) {
        // Stays false when no row matches, so a station without a row reads the same as one stored
        // with is_done = 0.
        bool done = false;
        e.select(QStringLiteral(
                     "SELECT is_done FROM practice_station_progress_table WHERE course_id = ?1 AND station_id = ?2"),
                 {courseId.id, std::int64_t(stationId)},
                 [&](const SqliteStatement &row) { done = row.integer(0) != 0; });
        return done;
    });
    const bool done = co_await std::move(task);
    co_return done;
}

Stream<QSet<PracticeStationId>> PracticeStationProgressRepositoryImpl::watchDoneStationIds(CourseId courseId)
{
    return progress::watchRows<QSet<PracticeStationId>>(
        m_database,
        QStringLiteral("SELECT station_id FROM practice_station_progress_table WHERE course_id = ?1 AND is_done = 1"),
        {courseId.id}, [courseId](QSet<PracticeStationId> &ids, const SqliteStatement &row) {
            // The query returns station ids only, so the course half of the id comes from the
            // captured argument that also filtered the rows.
            ids.insert(PracticeStationId{int(row.integer(0)), courseId});
        });
}

QCoro::Task<> PracticeStationProgressRepositoryImpl::setStationDone(CourseId courseId, int stationId)
{
    // Marking the same station twice keeps one row: the conflict on course and station turns the
    // insert into an update with a fresh stamp and is_dirty back at 1.
    auto write = progress::execute(
        m_database,
        QStringLiteral(
            "INSERT INTO practice_station_progress_table (updated_at_ms, is_dirty, course_id, station_id, is_done) "
            "VALUES (?1, 1, ?2, ?3, 1) ON CONFLICT (course_id, station_id) DO UPDATE SET updated_at_ms = ?1, "
            "is_dirty = 1, is_done = 1"),
        {m_clock.stampChange(), courseId.id, std::int64_t(stationId)});
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<> PracticeStationProgressRepositoryImpl::deleteAllForCourse(CourseId courseId)
{
    // Removes the rows of the course whatever their is_done and is_dirty values.
    auto task = progress::execute(
        m_database, QStringLiteral("DELETE FROM practice_station_progress_table WHERE course_id = ?1"), {courseId.id});
    co_await std::move(task);
}

QCoro::Task<bool> PracticeStationProgressRepositoryImpl::hasAny()
{
    auto task = progress::hasAnyRow(m_database, QStringLiteral("practice_station_progress_table"));
    const bool found = co_await std::move(task);
    co_return found;
}

QCoro::Task<> PracticeStationProgressRepositoryImpl::deleteEntry(PracticeStationId id)
{
    // Both halves of the id are needed in the condition, because the table holds the stations of
    // all courses.
    auto task = progress::execute(
        m_database,
        QStringLiteral("DELETE FROM practice_station_progress_table WHERE course_id = ?1 AND station_id = ?2"),
        {id.courseId.id, std::int64_t(id.id)});
    co_await std::move(task);
}

} // namespace tavrimo

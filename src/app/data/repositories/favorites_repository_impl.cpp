/*
 * Stores favourite marks as rows of favorites_table, one per question and course, with a learned
 * flag beside the favourite flag. No write here deletes a row: changes set or clear the flags,
 * take a new stamp from m_clock and mark the row dirty. Writes other than resetLearned are passed
 * to m_syncTrigger, whose task is then awaited.
 */
#include "data/repositories/favorites_repository_impl.h"

#include "domain/progress_sync/sync_trigger.h"

namespace tavrimo {

FavoritesRepositoryImpl::FavoritesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger,
                                                 ProgressClock &clock)
    : QuestionMarksRepository(database, syncTrigger, clock, QStringLiteral("favorites_table"))
{
}

Stream<QSet<QuestionId>> FavoritesRepositoryImpl::favorites(CourseId courseId)
{
    return watchMarked(std::move(courseId), QStringLiteral("is_favorite = 1"));
}

Stream<QSet<QuestionId>> FavoritesRepositoryImpl::learnedFavorites(CourseId courseId)
{
    // Both flags are needed: markFavoriteQuestionsLearned does not check is_favorite, so a row
    // that is no longer a favourite can still be marked learned.
    return watchMarked(std::move(courseId), QStringLiteral("is_learned = 1 AND is_favorite = 1"));
}

QCoro::Task<> FavoritesRepositoryImpl::addToFavorites(QuestionId id)
{
    // Adding a question again starts it afresh: a row with is_favorite 1 and is_learned 1 takes
    // the conflict branch and ends as 1 and 0.
    auto write = progress::execute(
        m_database,
        QStringLiteral("INSERT INTO favorites_table (updated_at_ms, is_dirty, question_id, course_id, is_favorite, "
                       "is_learned) VALUES (?1, 1, ?2, ?3, 1, 0) ON CONFLICT (question_id, course_id) DO UPDATE SET "
                       "updated_at_ms = ?1, is_dirty = 1, is_favorite = 1, is_learned = 0"),
        {m_clock.stampChange(), std::int64_t(id.id), id.courseId.id});
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<> FavoritesRepositoryImpl::removeFromFavorites(QuestionId id)
{
    // The row stays with both flags at 0, since a deleted row could not carry the dirty mark. A
    // question without a row is left without one.
    auto write =
        progress::execute(m_database,
                          QStringLiteral("UPDATE favorites_table SET updated_at_ms = ?1, is_dirty = 1, "
                                         "is_favorite = 0, is_learned = 0 WHERE question_id = ?2 AND course_id = ?3"),
                          {m_clock.stampChange(), std::int64_t(id.id), id.courseId.id});
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<> FavoritesRepositoryImpl::markFavoriteQuestionsLearned(QList<QuestionId> ids)
{
    auto write = m_database.batch([ids, now = m_clock.stampChange()](SqlExecutor &e) {
        for (const QuestionId &id : ids)
            e.execute(QStringLiteral("UPDATE favorites_table SET updated_at_ms = ?1, is_dirty = 1, is_learned = 1 "
                                     "WHERE question_id = ?2 AND course_id = ?3"),
                      {now, std::int64_t(id.id), id.courseId.id});
    });
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<> FavoritesRepositoryImpl::resetLearned(CourseId courseId)
{
    // Stamped and marked dirty so that the synchronisation sends the cleared marks.
    auto task = m_database.batch([courseId, now = m_clock.stampChange()](SqlExecutor &e) {
        // The is_learned = 1 condition keeps unaffected rows from getting a new stamp and a dirty
        // mark.
        e.execute(QStringLiteral("UPDATE favorites_table SET is_learned = 0, updated_at_ms = ?1, is_dirty = 1 "
                                 "WHERE course_id = ?2 AND is_learned = 1"),
                  {now, courseId.id});
    });
    co_await std::move(task);
}

} // namespace tavrimo

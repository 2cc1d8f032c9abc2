#include "data/repositories/favorites_repository_impl.h"

#include "data/repositories/progress_statements.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/sync_trigger.h"

namespace tavrimo {

FavoritesRepositoryImpl::FavoritesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger,
                                                 ProgressClock &clock)
    : m_database(database),
      m_syncTrigger(syncTrigger),
      m_clock(clock)
{
}

Stream<QSet<QuestionId>> FavoritesRepositoryImpl::watchIds(CourseId courseId, QString condition)
{
    return progress::watchQuestionIds(
        m_database, QStringLiteral("SELECT question_id FROM favorites_table WHERE course_id = ?1 AND ") + condition,
        std::move(courseId));
}

Stream<QSet<QuestionId>> FavoritesRepositoryImpl::favorites(CourseId courseId)
{
    return watchIds(std::move(courseId), QStringLiteral("is_favorite = 1"));
}

Stream<QSet<QuestionId>> FavoritesRepositoryImpl::learnedFavorites(CourseId courseId)
{
    return watchIds(std::move(courseId), QStringLiteral("is_learned = 1 AND is_favorite = 1"));
}

QCoro::Task<> FavoritesRepositoryImpl::addToFavorites(QuestionId id)
{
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
        e.execute(QStringLiteral("UPDATE favorites_table SET is_learned = 0, updated_at_ms = ?1, is_dirty = 1 "
                                 "WHERE course_id = ?2 AND is_learned = 1"),
                  {now, courseId.id});
    });
    co_await std::move(task);
}

QCoro::Task<bool> FavoritesRepositoryImpl::hasAny()
{
    auto task = progress::hasAnyRow(m_database, QStringLiteral("favorites_table"));
    const bool found = co_await std::move(task);
    co_return found;
}

QCoro::Task<> FavoritesRepositoryImpl::deleteEntry(QuestionId id)
{
    auto task = progress::deleteQuestionRow(m_database, QStringLiteral("favorites_table"), std::move(id));
    co_await std::move(task);
}

} // namespace tavrimo

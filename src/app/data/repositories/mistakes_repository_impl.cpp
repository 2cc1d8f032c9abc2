/*
 * Keeps the mistake marks in mistakes_table, one row per question and course, with a flag for the
 * current mistake and a running count. Adding raises the count and sets the flag; removing only
 * clears the flag, so the count survives. Both are stamped, marked dirty and passed to
 * m_syncTrigger, while deleteMistakesForCourse drops the rows outright.
 */
#include "data/repositories/mistakes_repository_impl.h"

#include "domain/progress_sync/sync_trigger.h"

namespace tavrimo {

MistakesRepositoryImpl::MistakesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger,
                                               ProgressClock &clock)
    : QuestionMarksRepository(database, syncTrigger, clock, QStringLiteral("mistakes_table"))
{
}

Stream<QSet<QuestionId>> MistakesRepositoryImpl::mistakes(CourseId courseId)
{
    return watchMarked(std::move(courseId), QStringLiteral("have_mistake = 1"));
}

// One transaction for the whole list: a quiz's mistakes are written at once (a commit per question
// costs a disk sync each), and a failure writes none of them.
QCoro::Task<> MistakesRepositoryImpl::addEach(QList<QuestionId> ids)
{
    // A question with count 2 whose flag was cleared comes back with have_mistake 1 and count 3;
    // an id listed twice is counted twice.
    auto write = m_database.batch([ids = std::move(ids), now = m_clock.stampChange()](SqlExecutor &e) {
        for (const QuestionId &id : ids)
            e.execute(QStringLiteral("INSERT INTO mistakes_table (question_id, course_id, have_mistake, mistake_count, "
                                     "updated_at_ms, is_dirty) VALUES (?1, ?2, 1, 1, ?3, 1) ON CONFLICT (question_id, "
                                     "course_id) DO UPDATE SET mistake_count = mistake_count + 1, have_mistake = 1, "
                                     "updated_at_ms = ?3, is_dirty = 1"),
                      {std::int64_t(id.id), id.courseId.id, now});
    });
    co_await std::move(write);
}

QCoro::Task<> MistakesRepositoryImpl::addQuestionToMistakes(QList<QuestionId> ids)
{
    // addEach only writes; the sync trigger is put around its task here.
    auto write = addEach(std::move(ids));
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<> MistakesRepositoryImpl::removeQuestionsFromMistakes(QSet<QuestionId> ids)
{
    // Rows whose flag is already 0 are skipped, so they get no new stamp and are not marked dirty
    // again.
    auto write = m_database.batch([ids, now = m_clock.stampChange()](SqlExecutor &e) {
        for (const QuestionId &id : ids)
            e.execute(QStringLiteral("UPDATE mistakes_table SET updated_at_ms = ?1, is_dirty = 1, have_mistake = 0 "
                                     "WHERE question_id = ?2 AND course_id = ?3 AND have_mistake = 1"),
                      {now, std::int64_t(id.id), id.courseId.id});
    });
    auto task = m_syncTrigger.use(std::move(write));
    co_await std::move(task);
}

QCoro::Task<> MistakesRepositoryImpl::deleteMistakesForCourse(CourseId courseId)
{
    auto task =
        progress::execute(m_database, QStringLiteral("DELETE FROM mistakes_table WHERE course_id = ?1"), {courseId.id});
    co_await std::move(task);
}

} // namespace tavrimo

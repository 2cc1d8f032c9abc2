#pragma once

#include "data/db/schema/progress_statements.h"
#include "domain/progress_sync/progress_clock.h"

#include <QCoroTask>
#include <QSet>

namespace tavrimo {

class SyncTrigger;

// What the favourites and the mistakes repositories share: a table with one row of marks per
// question of a course, named by `table`.
template <typename Repository>
class QuestionMarksRepository : public Repository {
public:
    QCoro::Task<bool> hasAny() override
    {
        auto task = progress::hasAnyRow(m_database, m_table);
        const bool found = co_await std::move(task);
        co_return found;
    }

    QCoro::Task<> deleteEntry(QuestionId id) override
    {
        auto task = progress::deleteQuestionRow(m_database, m_table, std::move(id));
        co_await std::move(task);
    }

protected:
    QuestionMarksRepository(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock, QString table)
        : m_database(database),
          m_syncTrigger(syncTrigger),
          m_clock(clock),
          m_table(std::move(table))
    {
    }

    // The course's questions whose row meets the condition.
    Stream<QSet<QuestionId>> watchMarked(CourseId courseId, const QString &condition)
    {
        return progress::watchQuestionIds(m_database,
                                          QStringLiteral("SELECT question_id FROM ") + m_table
                                              + QStringLiteral(" WHERE course_id = ?1 AND ") + condition,
                                          std::move(courseId));
    }

    VelmoraDatabase &m_database;
    SyncTrigger &m_syncTrigger;
    ProgressClock &m_clock;

private:
    const QString m_table;
};

} // namespace tavrimo

/*
 * Declares the database-backed store of pack progress, whose reads are streams and whose writes
 * are coroutine tasks. It holds plain references to the database, the sync trigger and the clock,
 * so all three must outlive it.
 */
#pragma once

#include "data/db/sqlite/sql_value.h"
#include "domain/repositories/user_data/packs_progress_repository.h"

namespace tavrimo {

class ProgressClock;
class SyncTrigger;
class VelmoraDatabase;

class PacksProgressRepositoryImpl final : public PacksProgressRepository {
public:
    PacksProgressRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock);

    Stream<QSet<QuestionsPackId>> completedRanges(CourseId courseId) override;
    Stream<int> watchPackBestResult(QuestionsPackId id) override;
    QCoro::Task<> savePackBestResult(QuestionsPackId id, int result) override;
    Stream<QHash<QuestionsPackId, int>> watchRangeBestResults(CourseId courseId) override;
    QCoro::Task<> completeRange(QuestionsPackId id) override;
    QCoro::Task<> deleteAllPackProgressForCourse(CourseId courseId) override;
    QCoro::Task<bool> hasAnyProgress() override;
    QCoro::Task<> deleteEntry(QuestionsPackId id) override;

private:
    // The column name becomes part of the SQL text, so it must be a literal from the code and
    // never outside input; the value is bound as a parameter.
    QCoro::Task<> upsert(QuestionsPackId id, QString column, SqlValue value);

    VelmoraDatabase &m_database;
    SyncTrigger &m_syncTrigger;
    ProgressClock &m_clock;
};

} // namespace tavrimo

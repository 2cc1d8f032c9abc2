#pragma once

#include "common/reactive/stream.h"
#include "multicases/domain/multi_cases.h"

#include <QCoroTask>
#include <QSet>

namespace tavrimo {

class ProgressClock;
class SyncTrigger;
class VelmoraDatabase;

// The user's medal and best exam result per case. Every write stamps the row, marks it for
// the progress sync and then notifies the trigger; each write touches only its own column of
// an existing row, so a medal and a result written side by side both survive.
class MultiCasesUserProgressRepositoryImpl {
public:
    MultiCasesUserProgressRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock);

    Stream<std::vector<MultiCaseUserProgress>> watchUserProgress(CourseId courseId);
    // `none` while the case has no row.
    Stream<MultiCaseMedal> getMedal(MultiCaseId id);
    QCoro::Task<std::optional<MultiCaseExamResult>> getBestExamResult(MultiCaseId id);
    QCoro::Task<> saveMedal(MultiCaseMedal medal, MultiCaseId id);
    QCoro::Task<> saveBestExamResult(MultiCaseId id, MultiCaseExamResult result);
    QCoro::Task<bool> hasAny();

private:
    VelmoraDatabase &m_database;
    SyncTrigger &m_syncTrigger;
    ProgressClock &m_clock;
};

// Favourite cases. A removed favourite keeps its row with the flag cleared, so the removal
// reaches the server.
class MultiCasesFavoritesRepositoryImpl {
public:
    MultiCasesFavoritesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock);

    Stream<QSet<MultiCaseId>> favorites(CourseId courseId);
    QCoro::Task<> addToFavorites(MultiCaseId id);
    QCoro::Task<> removeFromFavorites(MultiCaseId id);
    // Any row, whatever its flag and course.
    QCoro::Task<bool> hasAny();

private:
    VelmoraDatabase &m_database;
    SyncTrigger &m_syncTrigger;
    ProgressClock &m_clock;
};

} // namespace tavrimo

/*
 * Declares the SQLite-backed store of done stations, which joins three services: the database for
 * the rows, the clock for change stamps and the sync trigger around the marking of a station.
 */
#pragma once

#include "practice/domain/practice_station_progress_repository.h"

namespace tavrimo {

class ProgressClock;
class SyncTrigger;
class VelmoraDatabase;

class PracticeStationProgressRepositoryImpl final : public PracticeStationProgressRepository {
public:
    PracticeStationProgressRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock);

    QCoro::Task<bool> isStationDone(CourseId courseId, int stationId) override;
    Stream<QSet<PracticeStationId>> watchDoneStationIds(CourseId courseId) override;
    QCoro::Task<> setStationDone(CourseId courseId, int stationId) override;
    QCoro::Task<> deleteAllForCourse(CourseId courseId) override;
    QCoro::Task<bool> hasAny() override;
    QCoro::Task<> deleteEntry(PracticeStationId id) override;

private:
    // Held by reference and not owned, so all three services must outlive this object.
    VelmoraDatabase &m_database;
    SyncTrigger &m_syncTrigger;
    ProgressClock &m_clock;
};

} // namespace tavrimo

#pragma once

#include "domain/progress_sync/compute_progress_ids_to_remove_interactor.h"
#include "domain/progress_sync/course_progress_cleanup.h"
#include "domain/progress_sync/progress_snapshot_replacement.h"
#include "domain/progress_sync/sync_user_progress_interactor.h"

namespace tavrimo {

// The clean-up through the server: local progress is replaced by the server's snapshot. A
// regular sync runs first and must complete, so that no unsent change is lost with the
// replacement; every failure leaves progress and sync state as they were.
class SyncCourseProgressCleanupInteractor final : public CourseProgressCleanup {
public:
    struct Services {
        SyncUserProgressInteractor &sync;
        ComputeProgressIdsToRemoveInteractor &compute;
        UserProgressGateway &gateway;
        ProgressSnapshotReplacement replacement;
    };

    explicit SyncCourseProgressCleanupInteractor(Services services) : m_services(services) {}

    QCoro::Task<> run(CourseId courseId) override;

private:
    QCoro::Task<> cleanup(CourseId courseId);

    Services m_services;
};

} // namespace tavrimo

#pragma once

#include "domain/progress_sync/compute_progress_ids_to_remove_interactor.h"
#include "domain/progress_sync/course_progress_cleanup.h"

namespace tavrimo {

class VelmoraDatabase;

// The clean-up without synchronisation: the rows are deleted outright, all in one transaction,
// since nothing has to reach the server.
class LocalCourseProgressCleanupInteractor final : public CourseProgressCleanup {
public:
    LocalCourseProgressCleanupInteractor(VelmoraDatabase &database, ComputeProgressIdsToRemoveInteractor &compute)
        : m_database(database),
          m_compute(compute)
    {
    }

    QCoro::Task<> run(CourseId courseId) override;

private:
    VelmoraDatabase &m_database;
    ComputeProgressIdsToRemoveInteractor &m_compute;
};

} // namespace tavrimo

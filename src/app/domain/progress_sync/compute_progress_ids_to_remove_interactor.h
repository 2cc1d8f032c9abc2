#pragma once

#include "domain/entities/progress_ids_to_remove.h"
#include "domain/progress_sync/course_progress_keys.h"

namespace tavrimo {

// The progress keys of a course that its stored content no longer holds. A kind whose content
// could not be read yields nothing to remove.
class ComputeProgressIdsToRemoveInteractor {
public:
    explicit ComputeProgressIdsToRemoveInteractor(CourseProgressKeys &keys) : m_keys(keys) {}

    QCoro::Task<ProgressIdsToRemove> run(CourseId courseId);

private:
    CourseProgressKeys &m_keys;
};

} // namespace tavrimo

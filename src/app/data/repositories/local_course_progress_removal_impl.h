#pragma once

#include "domain/progress_sync/local_course_progress_removal.h"

namespace tavrimo {

class VelmoraDatabase;

// The removal without synchronisation, in one transaction: the test progress (mistakes,
// frequencies, block progress and the favourites' learned marks; the favourites stay), the
// clinical-case results (the case favourites stay), the station progress with its practice
// frequencies. Rows are deleted outright, since nothing has to reach the server.
class LocalCourseProgressRemovalImpl final : public LocalCourseProgressRemoval {
public:
    explicit LocalCourseProgressRemovalImpl(VelmoraDatabase &database) : m_database(database) {}

    QCoro::Task<> run(CourseId courseId, RemoveCourseProgressParams params) override;

private:
    VelmoraDatabase &m_database;
};

} // namespace tavrimo

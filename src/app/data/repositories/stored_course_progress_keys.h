#pragma once

#include "domain/progress_sync/course_progress_keys.h"

#include <functional>

namespace tavrimo {

class VelmoraDatabase;

// Course keys from the database: the stored content (questions, packs, clinical cases) and the
// progress tables; the practice keys come from the practice feature's reader.
class StoredCourseProgressKeys final : public CourseProgressKeys {
public:
    struct PracticeKeys {
        QSet<PracticeStationId> stations;
        QSet<PracticeQuestionId> questions;
    };
    // Absent when the course's practice content cannot be read; empty sets when it has none.
    using ReadPracticeKeys = std::function<std::optional<PracticeKeys>(const CourseId &)>;

    StoredCourseProgressKeys(VelmoraDatabase &database, ReadPracticeKeys readPractice);

    QCoro::Task<CourseKeys> present(CourseId courseId) override;
    QCoro::Task<CourseKeys> withProgress(CourseId courseId) override;

private:
    VelmoraDatabase &m_database;
    ReadPracticeKeys m_readPractice;
};

} // namespace tavrimo

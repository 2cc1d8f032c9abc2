#pragma once

#include "domain/repositories/user_data/course_user_data_repository.h"

#include <QVariantMap>
#include <exception>
#include <functional>

namespace tavrimo {

class VelmoraDatabase;

// The current course is the courses_table row marked current.
class CourseUserDataRepositoryImpl final : public CourseUserDataRepository {
public:
    // `reportError` takes the error and the context of a repaired inconsistency (crash reporting).
    using ErrorReport = std::function<void(const std::exception &, QVariantMap)>;

    CourseUserDataRepositoryImpl(VelmoraDatabase &database, ErrorReport reportError);

    Stream<std::optional<CourseId>> defaultCourseId() override;
    QCoro::Task<> updateDefaultCourseId(CourseId courseId) override;

private:
    void repairSeveralCurrent(const QVariantList &courses);

    VelmoraDatabase &m_database;
    ErrorReport m_reportError;
};

} // namespace tavrimo

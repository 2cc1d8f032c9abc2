#pragma once

#include "exam_statistics/data/exam_statistics.h"

#include <QCoroTask>

namespace tavrimo {

// A course's exam history on the server.
class ExamAttemptsRepository {
public:
    virtual ~ExamAttemptsRepository() = default;
    // Fails as the server call fails.
    virtual QCoro::Task<ExamStatistics> loadStatistics(CourseId courseId) = 0;
    // Fails as the server call fails, or when the server reports it did not clear. The local
    // queue is not touched.
    virtual QCoro::Task<> clearAttempts(CourseId courseId) = 0;
};

} // namespace tavrimo

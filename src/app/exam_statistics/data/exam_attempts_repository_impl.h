/*
 * Declares the exam history repository backed by the server API, which keeps no history itself and
 * holds the API by reference.
 */
#pragma once

#include "exam_statistics/data/exam_attempts_repository.h"

namespace tavrimo {

class ServerApi;

class ExamAttemptsRepositoryImpl final : public ExamAttemptsRepository {
public:
    explicit ExamAttemptsRepositoryImpl(ServerApi &api);

    QCoro::Task<ExamStatistics> loadStatistics(CourseId courseId) override;
    QCoro::Task<> clearAttempts(CourseId courseId) override;

private:
    ServerApi &m_api;
};

} // namespace tavrimo

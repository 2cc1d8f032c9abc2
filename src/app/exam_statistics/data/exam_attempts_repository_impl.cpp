/*
 * Reads and clears a course's exam history through the server API; errors of the call or of the
 * conversion pass on to whoever awaits the task.
 */
#include "exam_statistics/data/exam_attempts_repository_impl.h"

#include "data/api/server_api.h"
#include "exam_statistics/data/exam_statistics_mapper.h"

#include <stdexcept>

namespace tavrimo {

ExamAttemptsRepositoryImpl::ExamAttemptsRepositoryImpl(ServerApi &api) : m_api(api) {}

QCoro::Task<ExamStatistics> ExamAttemptsRepositoryImpl::loadStatistics(CourseId courseId)
{
    auto loading = m_api.getExamsHistory(courseId.id);
    const proto::api::GetExamHistoryResponse reply = co_await std::move(loading);
    co_return examStatisticsFromProto(reply);
}

QCoro::Task<> ExamAttemptsRepositoryImpl::clearAttempts(CourseId courseId)
{
    auto clearing = m_api.clearExamHistory(courseId.id);
    const proto::api::ClearExamHistoryResponse reply = co_await std::move(clearing);
    // The call can succeed while the server still reports a refusal. Throwing makes both look
    // alike to the caller.
    if (!reply.success())
        throw std::runtime_error("Failed to clear exam history");
}

} // namespace tavrimo

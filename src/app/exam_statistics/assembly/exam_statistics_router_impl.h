#pragma once

#include "exam_statistics/screens/exam_statistics_router.h"

namespace tavrimo {

class AppRouter;

class ExamStatisticsRouterImpl final : public ExamStatisticsRouter {
public:
    explicit ExamStatisticsRouterImpl(AppRouter &router);

    void closePage() override;
    QCoro::Task<> openLoginPage() override;
    QCoro::Task<bool> clearExamStatisticsDialog() override;
    void failedSyncExamAttemptDialog() override;

private:
    AppRouter &m_router;
};

} // namespace tavrimo

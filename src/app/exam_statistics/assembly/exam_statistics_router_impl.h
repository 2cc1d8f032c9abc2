/*
 * Declares the router that serves the exam statistics screen through the app router and an
 * injected login opener; the app router is held by reference and must outlive it.
 */
#pragma once

#include "app/routing/page_opener.h"
#include "exam_statistics/screens/exam_statistics_router.h"

namespace tavrimo {

class AppRouter;

class ExamStatisticsRouterImpl final : public ExamStatisticsRouter {
public:
    ExamStatisticsRouterImpl(AppRouter &router, OpenPage openLogin);

    void closePage() override;
    QCoro::Task<> openLoginPage() override;
    QCoro::Task<bool> clearExamStatisticsDialog() override;
    void failedSyncExamAttemptDialog() override;

private:
    AppRouter &m_router;
    OpenPage m_openLogin;
};

} // namespace tavrimo

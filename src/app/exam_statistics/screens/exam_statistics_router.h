#pragma once

#include <QCoroTask>

namespace tavrimo {

// Where the exam statistics screen goes; the composition root answers.
class ExamStatisticsRouter {
public:
    virtual ~ExamStatisticsRouter() = default;
    virtual void closePage() = 0;
    // Completes when the login screen has closed.
    virtual QCoro::Task<> openLoginPage() = 0;
    // True only when the user confirmed.
    virtual QCoro::Task<bool> clearExamStatisticsDialog() = 0;
    // Not waited for.
    virtual void failedSyncExamAttemptDialog() = 0;
};

} // namespace tavrimo

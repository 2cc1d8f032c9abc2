#pragma once

#include "exam_statistics/assembly/exam_statistics_router_impl.h"
#include "exam_statistics/data/exam_attempts_repository_impl.h"

#include <QCoroTask>
#include <functional>

namespace tavrimo {

class AppRouter;
class LoginState;
class PageFactoryRegistry;
class ServerApi;
class TimerSource;

// The exam statistics screen "/exam_statistics" and its two dialogs, over the server's history.
class ExamStatisticsAssembly {
public:
    struct Dependencies {
        AppRouter &router;
        ServerApi &api;
        LoginState &login;
        TimerSource &timers;
        // Sends the queued exams.
        std::function<QCoro::Task<>()> syncPendingAttempts;
        // Whether any exam still waits in the queue.
        std::function<bool()> hasPendingAttempts;
        // The account's login page.
        OpenPage openLogin;
    };

    explicit ExamStatisticsAssembly(Dependencies dependencies);

    void registerRoutes(PageFactoryRegistry &pages);

private:
    Dependencies m_dependencies;
    ExamAttemptsRepositoryImpl m_repository;
    ExamStatisticsRouterImpl m_router;
    // The dialog about exams still waiting is shown once per process.
    bool m_failedSyncDialogShown = false;
};

} // namespace tavrimo

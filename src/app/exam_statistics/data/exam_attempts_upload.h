#pragma once

#include "exam_statistics/data/exam_attempt.h"

#include <QCoroTask>

namespace tavrimo {

class ExamAttemptsQueue;
class LoginState;
class ServerApi;

// Sends the queued attempts one by one, oldest first, each only under the account it was made
// under (an attempt made while logged out goes with the next account). One run at a time in the
// whole process: a request while a run goes on is dropped, the next run takes what is left.
class ExamAttemptsUpload {
public:
    ExamAttemptsUpload(ExamAttemptsQueue &queue, ServerApi &api, LoginState &login);

    // Never fails: whatever was not accepted stays queued.
    QCoro::Task<> run();
    // Queues the finished exam and starts a run without waiting for it.
    QCoro::Task<> submit(ExamAttempt attempt);

private:
    enum class Outcome { continueSync, stop };
    QCoro::Task<> uploadAll();
    QCoro::Task<Outcome> uploadOne(PendingExamAttemptRequest request);

    ExamAttemptsQueue &m_queue;
    ServerApi &m_api;
    LoginState &m_login;
    bool m_running = false;
};

} // namespace tavrimo

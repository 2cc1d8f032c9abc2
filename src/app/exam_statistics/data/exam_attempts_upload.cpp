/*
 * Moves finished exams from the local queue to the server. submit() stores an attempt before it
 * starts a run, so a failed send doesn't lose it. run() keeps runs from overlapping and leaves the
 * work to uploadAll(), which passes suitable attempts to uploadOne() until one tells it to stop.
 * An attempt is removed only once the server has accepted it or refused it for good.
 */
#include "exam_statistics/data/exam_attempts_upload.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "data/api/server_api.h"
#include "data/api/server_api_errors.h"
#include "domain/progress_sync/login_state.h"
#include "exam_statistics/data/exam_attempts_queue.h"

#include <QUuid>
#include <chrono>

namespace tavrimo {

namespace api = proto::api;

namespace {

// The attempt id comes from the queued record, so a resend carries the same id as the first try.
api::ExamPassedRequest examPassedRequest(const PendingExamAttemptRequest &request)
{
    const ExamAttempt &attempt = request.attempt;
    api::ExamPassedRequest out;
    out.set_clientattemptid(request.clientAttemptId.toStdString());
    api::PassedExam *exam = out.mutable_passedexam();
    exam->set_courseid(attempt.courseId.id.toStdString());
    // Cast by number, so ExamAttemptType and the protocol's ExamType must keep matching values.
    exam->set_examtype(api::ExamType(int(attempt.type)));
    exam->set_totalquestions(attempt.totalQuestions);
    exam->set_correctanswers(attempt.correctAnswers);
    exam->set_passedat(attempt.passedAt.toMSecsSinceEpoch());
    exam->set_spenttime(std::chrono::duration_cast<std::chrono::seconds>(attempt.duration).count());
    return out;
}

// The server refused the attempt for good; a timeout or a rate limit is worth another try.
bool isFinalAttemptRefusal(int status)
{
    // So 400 and 404 are final, while 408, 429 and 500 leave the attempt queued.
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

} // namespace

ExamAttemptsUpload::ExamAttemptsUpload(ExamAttemptsQueue &queue, ServerApi &api, LoginState &login)
    : m_queue(queue),
      m_api(api),
      m_login(login)
{
}

QCoro::Task<> ExamAttemptsUpload::submit(ExamAttempt attempt)
{
    // The account is recorded now, so a change of login before the upload doesn't hand the attempt
    // to another user.
    PendingExamAttemptRequest request{QUuid::createUuid().toString(QUuid::WithoutBraces), m_login.userId(),
                                      std::move(attempt)};
    auto saving = m_queue.save(std::move(request));
    // The save has to finish before the run reads the queue. If it throws, no run starts.
    co_await std::move(saving);
    runDetached(run(), QStringLiteral("uploading exam attempts"));
}

QCoro::Task<> ExamAttemptsUpload::run()
{
    // Nothing suspends between this test and setting the flag, so calls on one thread can't both
    // get through.
    if (m_running)
        co_return;
    m_running = true;
    try {
        auto upload = uploadAll();
        co_await std::move(upload);
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Exam attempts upload ended:" << error.what();
    }
    // Also reached after a caught error; otherwise each later run would be dropped.
    m_running = false;
}

QCoro::Task<> ExamAttemptsUpload::uploadAll()
{
    if (!m_login.isLoggedIn())
        co_return;
    const QString user = m_login.userId();
    // The loop works on one snapshot of the queue; an attempt saved meanwhile waits for another
    // run.
    for (const PendingExamAttemptRequest &request : m_queue.pendingRequests()) {
        // With user "A" logged in, attempts of "A" and those without a user are sent, and those of
        // "B" stay queued.
        if (!request.userId.isEmpty() && request.userId != user)
            continue;
        auto upload = uploadOne(request);
        if (co_await std::move(upload) == Outcome::stop)
            co_return;
    }
}

QCoro::Task<ExamAttemptsUpload::Outcome> ExamAttemptsUpload::uploadOne(PendingExamAttemptRequest request)
{
    try {
        auto sending = m_api.examPassed(examPassedRequest(request));
        co_await std::move(sending);
    } catch (const ServerApiCommonError &error) {
        if (!isFinalAttemptRefusal(error.returnCode))
            co_return Outcome::stop;
        // Goes on to the removal below: a final refusal would only repeat and block the attempts
        // queued behind it.
        qCDebug(lcStreak) << "Exam attempt refused by the server, status" << error.returnCode;
    } catch (const std::exception &) {
        co_return Outcome::stop;
    }
    auto removal = m_queue.remove(request.clientAttemptId);
    co_await std::move(removal);
    co_return Outcome::continueSync;
}

} // namespace tavrimo

/*
 * Keeps unsent attempts in a key-value box until the upload removes them. Each record is stored
 * under its client attempt id, and that id is also what removal takes.
 */
#include "exam_statistics/data/exam_attempts_queue.h"

#include "exam_statistics/data/exam_attempt_record.h"

#include <algorithm>

namespace tavrimo {

ExamAttemptsQueue::ExamAttemptsQueue(KeyValueBox &box) : m_attempts(box, examAttemptRecordAdapter().fromFields) {}

QCoro::Task<> ExamAttemptsQueue::save(PendingExamAttemptRequest request)
{
    // Copied first, because the call below moves the request and the order in which arguments are
    // evaluated isn't fixed.
    const QString key = request.clientAttemptId;
    return m_attempts.put(key, std::move(request));
}

QList<PendingExamAttemptRequest> ExamAttemptsQueue::pendingRequests() const
{
    QList<PendingExamAttemptRequest> requests;
    for (const QString &key : m_attempts.keys()) {
        std::optional<PendingExamAttemptRequest> request;
        try {
            request = m_attempts.get(key);
        } catch (const KeyValueStoreError &) {
            // One unreadable record must not hold back the others.
            continue;
        }
        if (request && !request->clientAttemptId.isEmpty())
            requests.append(std::move(*request));
    }
    // A stable sort keeps attempts with equal times in the order of the box's keys.
    std::stable_sort(requests.begin(), requests.end(),
                     [](const auto &a, const auto &b) { return a.attempt.passedAt < b.attempt.passedAt; });
    return requests;
}

QCoro::Task<> ExamAttemptsQueue::remove(QString clientAttemptId)
{
    return m_attempts.remove(std::move(clientAttemptId));
}

bool ExamAttemptsQueue::hasPendingRequest() const
{
    // Looks at the keys alone, whichever account the attempts belong to.
    return !m_attempts.keys().isEmpty();
}

} // namespace tavrimo

#include "data/exam_attempts/exam_attempts_queue.h"

#include "data/kv/key_value_box.h"

#include <QVariantMap>
#include <algorithm>

#include <chrono>

namespace tavrimo {

namespace {

const QString kAttemptRecordId = QStringLiteral("clientAttemptId");
const QString kAttemptUser = QStringLiteral("userId");
const QString kAttemptCourse = QStringLiteral("courseId");
const QString kAttemptType = QStringLiteral("type");
const QString kAttemptTotal = QStringLiteral("totalQuestions");
const QString kAttemptCorrect = QStringLiteral("correctAnswers");
const QString kAttemptPassedAt = QStringLiteral("passedAtMs");
const QString kAttemptDuration = QStringLiteral("durationSeconds");

QVariantMap attemptRecord(const PendingExamAttemptRequest &request)
{
    const ExamAttempt &attempt = request.attempt;
    return {{kAttemptRecordId, request.clientAttemptId},
            {kAttemptUser, request.userId},
            {kAttemptCourse, attempt.courseId.id},
            {kAttemptType, int(attempt.type)},
            {kAttemptTotal, attempt.totalQuestions},
            {kAttemptCorrect, attempt.correctAnswers},
            {kAttemptPassedAt, attempt.passedAt.toMSecsSinceEpoch()},
            {kAttemptDuration, qint64(std::chrono::duration_cast<std::chrono::seconds>(attempt.duration).count())}};
}

PendingExamAttemptRequest attemptFromRecord(const QVariantMap &record)
{
    const int type = record.value(kAttemptType).toInt();
    ExamAttempt attempt{CourseId{record.value(kAttemptCourse).toString()},
                        type >= 0 && type <= int(ExamAttemptType::velmora) ? ExamAttemptType(type)
                                                                           : ExamAttemptType::basic,
                        record.value(kAttemptTotal).toInt(),
                        record.value(kAttemptCorrect).toInt(),
                        QDateTime::fromMSecsSinceEpoch(record.value(kAttemptPassedAt).toLongLong()),
                        std::chrono::seconds(record.value(kAttemptDuration).toLongLong()),
                        std::nullopt};
    return {record.value(kAttemptRecordId).toString(), record.value(kAttemptUser).toString(), std::move(attempt)};
}

} // namespace

ExamAttemptsQueue::ExamAttemptsQueue(KeyValueBox &box) : m_box(box) {}

QCoro::Task<> ExamAttemptsQueue::save(PendingExamAttemptRequest request)
{
    const QString key = request.clientAttemptId;
    return m_box.put(key, attemptRecord(request));
}

QList<PendingExamAttemptRequest> ExamAttemptsQueue::pendingRequests() const
{
    QList<PendingExamAttemptRequest> requests;
    for (const QString &key : m_box.keys()) {
        const QVariant stored = m_box.get(key);
        if (stored.metaType() != QMetaType::fromType<QVariantMap>())
            continue;
        PendingExamAttemptRequest request = attemptFromRecord(stored.toMap());
        if (!request.clientAttemptId.isEmpty())
            requests.append(std::move(request));
    }
    std::stable_sort(requests.begin(), requests.end(),
                     [](const auto &a, const auto &b) { return a.attempt.passedAt < b.attempt.passedAt; });
    return requests;
}

QCoro::Task<> ExamAttemptsQueue::remove(QString clientAttemptId)
{
    return m_box.remove(std::move(clientAttemptId));
}

bool ExamAttemptsQueue::hasPendingRequest() const
{
    return !m_box.keys().isEmpty();
}

} // namespace tavrimo

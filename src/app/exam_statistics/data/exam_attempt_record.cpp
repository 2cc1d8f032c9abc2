/*
 * Converts a queued attempt to a map of named fields and back for the key-value store. Both
 * directions share the key constants, and the adapter joins them with the record's type id. The
 * keys are part of the stored format: after a rename, records already stored would read back with
 * that field empty or zero.
 */
#include "exam_statistics/data/exam_attempt_record.h"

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

// The type goes in as its integer, so the numbers behind ExamAttemptType are part of the stored
// format too. A fraction of a second in the duration is cut off, not rounded: 61.9 s would be kept
// as 61.
QVariantMap attemptFields(const PendingExamAttemptRequest &request)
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

// An absent field becomes an empty string or 0 through the QVariant conversions instead of
// failing. A record without an id therefore comes back with an empty one, which the queue filters
// out.
PendingExamAttemptRequest attemptFromFields(const QVariantMap &fields)
{
    // The check below needs velmora to stay the highest enumerator; a type added after it would
    // read back as basic until the bound is moved.
    const int type = fields.value(kAttemptType).toInt();
    // The percent isn't stored, so the last member stays empty, unlike in attempts built from the
    // server's reply.
    ExamAttempt attempt{CourseId{fields.value(kAttemptCourse).toString()},
                        type >= 0 && type <= int(ExamAttemptType::velmora) ? ExamAttemptType(type)
                                                                           : ExamAttemptType::basic,
                        fields.value(kAttemptTotal).toInt(),
                        fields.value(kAttemptCorrect).toInt(),
                        QDateTime::fromMSecsSinceEpoch(fields.value(kAttemptPassedAt).toLongLong()),
                        std::chrono::seconds(fields.value(kAttemptDuration).toLongLong()),
                        std::nullopt};
    return {fields.value(kAttemptRecordId).toString(), fields.value(kAttemptUser).toString(), std::move(attempt)};
}

} // namespace

RecordAdapter<PendingExamAttemptRequest> examAttemptRecordAdapter()
{
    return {117, &attemptFields, &attemptFromFields};
}

} // namespace tavrimo

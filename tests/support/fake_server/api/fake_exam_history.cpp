/*
 * Keeps finished exams per user and course and sums them up on request. add rejects incomplete
 * attempts, skips repeated ones and sets the score, so history can rely on what is stored. Attempt
 * ids are kept apart from the exams, per user across all courses.
 */
#include "fake_server/api/fake_exam_history.h"

namespace testing_support {

namespace api = tavrimo::proto::api;

bool FakeExamHistory::add(qint32 userId, const api::ExamPassedRequest &request)
{
    const api::PassedExam &sent = request.passedexam();
    if (request.clientattemptid().empty() || sent.courseid().empty() || sent.totalquestions() <= 0)
        return false;
    const QString attemptId = QString::fromStdString(request.clientattemptid());
    // A repeat counts as success, so a client that resends an attempt sees no error.
    if (m_attemptIds[userId].contains(attemptId))
        return true;
    m_attemptIds[userId].insert(attemptId);
    api::PassedExam kept = sent;
    // The score comes from the counts, not from the client's value, and is rounded down: 17 of 24
    // gives 70, a pass. 25 of 20 is clamped to 100.
    kept.set_scorepercent(
        uint32_t(qBound(0, sent.correctanswers(), sent.totalquestions()) * 100 / sent.totalquestions()));
    m_exams[{userId, QString::fromStdString(sent.courseid())}].append(kept);
    return true;
}

api::GetExamHistoryResponse FakeExamHistory::history(qint32 userId, const api::GetExamHistoryRequest &request) const
{
    const QList<api::PassedExam> exams = examsOf(userId, QString::fromStdString(request.courseid()));
    api::GetExamHistoryResponse out;
    uint32_t passed = 0;
    uint64_t scoreSum = 0;
    uint64_t time = 0;
    for (const api::PassedExam &exam : exams) {
        passed += exam.scorepercent() >= uint32_t(kPassPercent) ? 1 : 0;
        scoreSum += exam.scorepercent();
        time += uint64_t(std::max<qint64>(0, exam.spenttime()));
        *out.add_passedexams() = exam;
    }
    out.mutable_successexamsinfo()->set_passedcount(passed);
    out.mutable_successexamsinfo()->set_totalcount(uint32_t(exams.size()));
    // Left unset without exams, which also avoids dividing by zero.
    if (!exams.isEmpty())
        out.mutable_averagescoreinfo()->set_averagescorepercent(uint32_t(scoreSum / uint64_t(exams.size())));
    out.set_totalexamstime(time);
    return out;
}

api::ClearExamHistoryResponse FakeExamHistory::clear(qint32 userId, const api::ClearExamHistoryRequest &request)
{
    // The attempt ids stay, so a cleared attempt sent again is accepted but not stored.
    m_exams.remove({userId, QString::fromStdString(request.courseid())});
    api::ClearExamHistoryResponse out;
    out.set_success(true);
    return out;
}

QList<api::PassedExam> FakeExamHistory::examsOf(qint32 userId, const QString &courseId) const
{
    return m_exams.value({userId, courseId});
}

} // namespace testing_support

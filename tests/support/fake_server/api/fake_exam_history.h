#pragma once

#include "data/proto/api_streak.pb.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace testing_support {

// Each user's finished exams per course as the API server keeps them. An attempt reported twice
// (same client attempt id) is kept once; an exam counts as passed from kPassPercent on.
class FakeExamHistory {
public:
    static constexpr int kPassPercent = 70;

    // Fails (400) on an attempt without an id, course or questions.
    bool add(qint32 userId, const tavrimo::proto::api::ExamPassedRequest &request);
    tavrimo::proto::api::GetExamHistoryResponse
    history(qint32 userId, const tavrimo::proto::api::GetExamHistoryRequest &request) const;
    tavrimo::proto::api::ClearExamHistoryResponse clear(qint32 userId,
                                                        const tavrimo::proto::api::ClearExamHistoryRequest &request);

    QList<tavrimo::proto::api::PassedExam> examsOf(qint32 userId, const QString &courseId) const;

private:
    using Key = QPair<qint32, QString>; // user, course
    QHash<Key, QList<tavrimo::proto::api::PassedExam>> m_exams;
    QHash<qint32, QSet<QString>> m_attemptIds;
};

} // namespace testing_support

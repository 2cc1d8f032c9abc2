#pragma once

#include "domain/entities/question_id.h"
#include "domain/entities/questions_pack_id.h"

#include <QList>
#include <QString>

namespace tavrimo {

// Progress keys that no longer exist in a course's content.
struct ProgressIdsToRemove {
    QList<QuestionId> questionIds;
    QList<QuestionsPackId> packIds;
    QList<QString> multiCaseIds;
    QList<QString> practiceStationIds;
    QList<QString> practiceQuestionIds;

    bool operator==(const ProgressIdsToRemove &) const = default;
};

} // namespace tavrimo

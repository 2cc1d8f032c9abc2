/*
 * Carries keys in five separate lists, one for each kind of progress.
 */
#pragma once

#include "domain/entities/multi_case_id.h"
#include "domain/entities/practice_ids.h"
#include "domain/entities/question_id.h"
#include "domain/entities/questions_pack_id.h"

#include <QList>

namespace tavrimo {

// Progress keys that no longer exist in a course's content.
struct ProgressIdsToRemove {
    QList<QuestionId> questions;
    QList<QuestionsPackId> blocks;
    QList<MultiCaseId> multiCases;
    QList<PracticeStationId> stations;
    QList<PracticeQuestionId> practiceQuestions;

    // A single non-empty list is enough for false, so a new kind of key must be added here too.
    bool isEmpty() const
    {
        return questions.isEmpty() && blocks.isEmpty() && multiCases.isEmpty() && stations.isEmpty()
            && practiceQuestions.isEmpty();
    }
    // Lists compare in order: the same keys arranged differently are unequal.
    bool operator==(const ProgressIdsToRemove &) const = default;
};

} // namespace tavrimo

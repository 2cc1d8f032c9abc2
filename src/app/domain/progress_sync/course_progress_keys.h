#pragma once

#include "domain/entities/multi_case_id.h"
#include "domain/entities/practice_ids.h"
#include "domain/entities/question_id.h"
#include "domain/entities/questions_pack_id.h"

#include <QCoroTask>
#include <QSet>
#include <optional>

namespace tavrimo {

// The keys of one course, by kind. A kind that could not be read is absent, so that nothing is
// removed for it: an unreadable content file must not look like content without any items.
struct CourseKeys {
    std::optional<QSet<QuestionId>> questions;
    std::optional<QSet<QuestionsPackId>> blocks;
    std::optional<QSet<MultiCaseId>> multiCases;
    std::optional<QSet<PracticeStationId>> stations;
    std::optional<QSet<PracticeQuestionId>> practiceQuestions;
};

// Reads which keys a course's stored content holds and which carry progress.
class CourseProgressKeys {
public:
    virtual ~CourseProgressKeys() = default;

    // The content as stored now (after an update: the new content).
    virtual QCoro::Task<CourseKeys> present(CourseId courseId) = 0;
    // Favourites, mistakes and counted questions; completed packs; favourite cases and cases
    // with a result; done stations; counted practice questions. Rows with cleared flags are not
    // progress here.
    virtual QCoro::Task<CourseKeys> withProgress(CourseId courseId) = 0;
};

} // namespace tavrimo

#pragma once

#include "domain/entities/questions_pack_id.h"

namespace tavrimo {

// The argument of "/learn_questions": the pack of the current course to show.
struct LearnQuestionsInput {
    CourseId courseId;
    QuestionsPackId packId;
    bool operator==(const LearnQuestionsInput &) const = default;
};

} // namespace tavrimo

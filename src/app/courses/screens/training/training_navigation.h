#pragma once

#include "domain/entities/course_id.h"
#include "domain/entities/questions_pack_id.h"

namespace tavrimo {

// What the Tests tab asks of the application's navigation; the composition root answers.
class TrainingNavigation {
public:
    virtual ~TrainingNavigation() = default;

    // The course-wide question search ("/search_questions").
    virtual void openSearch(CourseId courseId) = 0;
    // The page of one block or theme ("/learn_questions").
    virtual void openLearnQuestions(CourseId courseId, QuestionsPackId packId) = 0;
};

} // namespace tavrimo

#pragma once

#include "domain/entities/course_id.h"
#include "domain/entities/quiz_type.h"

namespace tavrimo {

// What the home screens ask of the application's navigation; the composition root answers.
class HomeNavigation {
public:
    virtual ~HomeNavigation() = default;

    // Starts a quiz of the current course; the quiz engine asks for whatever the type needs.
    // Nobody waits for it.
    virtual void startQuiz(QuizType type) = 0;
    // The course's exam history.
    virtual void openExamStatisticsPage(const CourseId &courseId) = 0;
};

} // namespace tavrimo

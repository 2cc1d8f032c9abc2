#pragma once

#include "courses/screens/training/training_navigation.h"

namespace tavrimo {

class AppRouter;

// The Tests tab's navigation over the application's router.
class TrainingNavigationImpl final : public TrainingNavigation {
public:
    explicit TrainingNavigationImpl(AppRouter &router);

    // "/search_questions" with the CourseId as its argument.
    void openSearch(CourseId courseId) override;
    // "/learn_questions" with the course and the pack as its argument.
    void openLearnQuestions(CourseId courseId, QuestionsPackId packId) override;

private:
    AppRouter &m_router;
};

} // namespace tavrimo

#pragma once

#include "components/navigation/route.h"
#include "domain/entities/course_id.h"
#include "screens/training/training_navigation.h"
#include "screens/training/training_tab_page.h"

class QObject;

namespace tavrimo {

class AppAssembly;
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

// The Tests tab of a course as a page for the home shell: TrainingPage.qml with its TrainingCubit
// and the blocks and themes pages; their holders are children of `place` and live with it. The
// favourites page is another feature's, handed in as a description; an unbuilt one shows a placeholder.
Page trainingTabPage(AppAssembly &assembly, TrainingNavigation &navigation, const CourseId &courseId, QObject *place,
                     TrainingTabPageDescription favorites = {});

} // namespace tavrimo

/*
 * Checks that a course is removed after an explicit yes and that navigation follows a completed
 * removal. The router mock supplies the dialog's answer, the repository mock the outcome of the
 * removal, and each test awaits the whole call so that an error thrown inside it reaches the test.
 */
#include "app/usecases/remove_course_use_case.h"
#include "support/await.h"
#include "support/case_name.h"
#include "support/mock_core_router.h"
#include "support/ready_tasks.h"
#include "use_case_mocks.h"

#include <gtest/gtest.h>

using namespace testing_support;
using testing::InSequence;
using testing::StrictMock;

namespace {

const tavrimo::CourseId kRemovedCourse{QStringLiteral("c1")};

class RemoveCourse : public ::testing::Test {
protected:
    StrictMock<MockCoreRouter> router;
    StrictMock<MockCoursesRepository> courses;
    tavrimo::RemoveCourseUseCase useCase{router, courses};
};

TEST_F(RemoveCourse, AConfirmedRemovalRemovesTheCourseThenShowsTheCourseListAlone)
{
    // Ties dialog, removal and navigation to this order; navigating before the removal is
    // requested would fail here.
    InSequence order;
    EXPECT_CALL(router, showConfirmRemovingCourseDialog()).WillOnce([] { return answered<std::optional<bool>>(true); });
    EXPECT_CALL(courses, removeCourse(kRemovedCourse)).WillOnce([](auto) { return completed(); });
    EXPECT_CALL(router, openCoursesPage(true));

    await(useCase.call(kRemovedCourse));
}

TEST_F(RemoveCourse, AFailedRemovalStaysOnThePage)
{
    EXPECT_CALL(router, showConfirmRemovingCourseDialog()).WillOnce([] { return answered<std::optional<bool>>(true); });
    // No `openCoursesPage` is expected, so the strict router fails the test if the use case
    // navigates despite the error.
    EXPECT_CALL(courses, removeCourse(kRemovedCourse)).WillOnce([](auto) { return failed(); });

    EXPECT_THROW(await(useCase.call(kRemovedCourse)), std::runtime_error);
}

struct Answer {
    const char *name;
    // Has three states: true confirms, false cancels, and no value means the dialog went away
    // unanswered, which has to count as a no.
    std::optional<bool> confirmed;
};

class RemoveCourseNotConfirmed : public RemoveCourse, public ::testing::WithParamInterface<Answer> {};

// The strict mocks fail the test on any removal or navigation.
TEST_P(RemoveCourseNotConfirmed, RemovesNothingAndStaysOnThePage)
{
    const std::optional<bool> confirmed = GetParam().confirmed;
    EXPECT_CALL(router, showConfirmRemovingCourseDialog()).WillOnce([confirmed] {
        return answered<std::optional<bool>>(confirmed);
    });

    await(useCase.call(kRemovedCourse));
}

INSTANTIATE_TEST_SUITE_P(Answers, RemoveCourseNotConfirmed,
                         ::testing::Values(Answer{"cancelled", false}, Answer{"dismissed", std::nullopt}), byName);

} // namespace

/*
 * Checks the order in which opening a course makes its calls, and that the first error ends the
 * sequence. The success test lets the three tasks complete and expects navigation last; the
 * parameterised tests make the first or the second step fail and expect the error to come out of
 * the awaited call.
 */
#include "app/usecases/open_course_use_case.h"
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

const tavrimo::CourseId kOpenedCourse{QStringLiteral("c2")};

class OpenCourse : public ::testing::Test {
protected:
    StrictMock<MockCourseUserDataRepository> courseUserData;
    StrictMock<MockCoursesRepository> courses;
    StrictMock<MockCoreRouter> router;
    tavrimo::OpenCourseUseCase useCase{courseUserData, courses, router};
};

TEST_F(OpenCourse, MakesTheCourseCurrentThenFillsTheCachesThenOpensItsHomePage)
{
    // Without the sequence the four expectations could be met in any order, and opening the page
    // before the caches are filled would still pass.
    InSequence order;
    EXPECT_CALL(courseUserData, updateDefaultCourseId(kOpenedCourse)).WillOnce([](auto) { return completed(); });
    EXPECT_CALL(courses, preloadCache(kOpenedCourse)).WillOnce([](auto) { return completed(); });
    EXPECT_CALL(courses, preloadCases(kOpenedCourse)).WillOnce([](auto) { return completed(); });
    EXPECT_CALL(router, openMainPage(kOpenedCourse));

    await(useCase.call(kOpenedCourse));
}

struct FailingStep {
    const char *name;
    // True fails the first step; false lets it complete and fails `preloadCache` instead.
    bool makingCurrentFails;
};

class OpenCourseFailing : public OpenCourse, public ::testing::WithParamInterface<FailingStep> {};

// The strict mocks fail the test on any step after the failing one.
TEST_P(OpenCourseFailing, EndsWithTheErrorAndRunsNoLaterStep)
{
    const bool makingCurrentFails = GetParam().makingCurrentFails;
    EXPECT_CALL(courseUserData, updateDefaultCourseId(kOpenedCourse)).WillOnce([makingCurrentFails](auto) {
        return makingCurrentFails ? failed() : completed();
    });
    // Expected just when the first step succeeds; after a failed first step this call would
    // already be one too many.
    if (!makingCurrentFails)
        EXPECT_CALL(courses, preloadCache(kOpenedCourse)).WillOnce([](auto) { return failed(); });

    EXPECT_THROW(await(useCase.call(kOpenedCourse)), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Steps, OpenCourseFailing,
                         ::testing::Values(FailingStep{"making the course current", true},
                                           FailingStep{"filling the caches", false}),
                         byName);

} // namespace

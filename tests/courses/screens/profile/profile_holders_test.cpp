/*
 * Checks that closing the profile tab's set of holders also covers the holders first asked for
 * after the close. The single test builds the set over fakes, one factory per holder, and takes
 * the profile holder before closing and the other three after it. It then pushes a course into the
 * shared courses fake to see that the closed statistic holder stays empty.
 */
#include "courses/screens/profile/profile_holders.h"
#include "profile_fakes.h"

#include <gtest/gtest.h>
#include <utility>

namespace tavrimo::testing {
namespace {

// The tab's holders close with it, also those a view reads only after it closed: they start closed, so nothing
// they read lands on a tab that is going.
TEST(ProfileHoldersTest, AHolderReadAfterTheTabClosedStartsClosed)
{
    // The factories capture these fakes by reference, so they are declared before the holders:
    // locals are destroyed in reverse order, and the holders go first.
    ProfileCoursesFake courses;
    ProfileAccountFake account;
    ProfileSettingsFake settings;
    ProfileNavigationFake navigation;
    ProfileQuestionsFake questions;
    ProfilePacksProgressFake progress;
    ValueSubject<int> solved{0};
    ProfileHolders holders({
        [&](QObject *owner) { return new ProfileCubit(CourseId{"c1"}, courses, account, settings, navigation, owner); },
        [&](QObject *owner) { return new UserInfoCubit(account, navigation, owner); },
        [&](QObject *owner) { return new ProfileCourseStatisticCubit(courses, navigation, owner); },
        [&](QObject *owner) {
            return new ProfileLearningProgressCubit(
                courses, questions, progress, [&](const CourseId &) { return solved.stream(); }, owner);
        },
    });
    ProfileCubit *readBefore = holders.profile();
    ASSERT_FALSE(readBefore->isClosed());

    holders.close();
    EXPECT_TRUE(readBefore->isClosed());
    const std::pair<const char *, StateHolderBase *> readAfter[] = {
        {"user info", holders.userInfo()},
        {"course statistic", holders.courseStatistic()},
        {"learning progress", holders.learningProgress()},
    };
    for (const auto &[name, holder] : readAfter)
        EXPECT_TRUE(holder->isClosed()) << name;
    // A statistic holder still listening to this subject would now leave its "empty" kind.
    courses.current.add(DetailedCourseInfo{profileCourse("c1", "Кардиология", "Врачи"), 1200, std::nullopt});
    EXPECT_EQ(holders.courseStatistic()->kind(), "empty") << "a course reached a holder of the closed tab";
}

} // namespace
} // namespace tavrimo::testing

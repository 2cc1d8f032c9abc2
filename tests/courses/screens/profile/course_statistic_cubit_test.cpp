/*
 * Drives the cubit of the profile's course card, and the label functions beside it, against fakes.
 * A test puts a course into the fake repository's `current` subject and reads the cubit's getters
 * straight after. For the update check, updateCourse() stays suspended on an answer queued in
 * `checks`, so a test has to answer that entry before it awaits the returned task. What the cubit
 * made of the answer is read from its messageShown signal and from the call lists of the fakes.
 */
#include "courses/screens/profile/profile_course_statistic_cubit.h"
#include "courses/screens/profile/profile_labels.h"
#include "profile_fakes.h"
#include "support/await.h"

#include <QDateTime>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// QDateTime takes the date and time as local time, so the expected texts do not depend on the time
// zone of the machine. The default of noon keeps a date far from the change of day.
qint64 localMs(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

// A missing case count and a count of zero are different inputs: without one the count text has no
// second half, with 40 it reads "1200 тестов и 40 задач".
DetailedCourseInfo info(const QString &id, std::optional<int> cases = std::nullopt)
{
    return {profileCourse(id, "Кардиология", "Врачи", localMs(2026, 3, 1)), 1200, cases};
}

// The flags come in the order tests, cases, practice, and the navigation fake prints them as t, c
// and p: found(false, false, true) is later read back as "offer --p".
CourseCheckUpdateOutcome found(bool tests, bool cases, bool practice)
{
    return CourseCheckUpdateOutcome::success({profileCourse("c1", "Кардиология", "Врачи"), tests, cases, practice});
}

class CourseStatisticCubitTest : public ::testing::Test {
protected:
    ProfileCoursesFake courses;
    ProfileNavigationFake navigation;
};

TEST(ProfileLabelsTest, TextsOfCountsAndDates)
{
    EXPECT_EQ(profile_labels::countText(1, std::nullopt), "1 тестов");
    EXPECT_EQ(profile_labels::countText(1200, 0), "1200 тестов и 0 задач");
    EXPECT_EQ(profile_labels::contentDateText(localMs(2026, 3, 1)), "1 марта 2026 г");
    EXPECT_EQ(profile_labels::lastSyncText(localMs(2026, 2, 3, 9, 5)), "03.02.2026 09:05");
    // Zero means that there is no sync time, so the result is no text at all and not a date in
    // 1970.
    EXPECT_EQ(profile_labels::lastSyncText(0), std::nullopt);
}

TEST_F(CourseStatisticCubitTest, TheCardShowsTheCurrentCourseAndEmptiesWithoutOne)
{
    ProfileCourseStatisticCubit cubit(courses, navigation);
    EXPECT_EQ(cubit.kind(), "empty");
    // The cubit exists before the course does, so this text can only come from following the
    // stream. No event loop runs between the add and the getters: the new state has to be there at
    // once.
    courses.current.add(info("c1"));
    EXPECT_EQ(cubit.courseName(), "Кардиология");
    EXPECT_EQ(cubit.sectionName(), "Врачи");
    EXPECT_EQ(cubit.countText(), "1200 тестов");
    EXPECT_EQ(cubit.lastUpdateDate(), "1 марта 2026 г");
    // The id stays the same and only the case count is new; the card must still take the change.
    courses.current.add(info("c1", 40));
    EXPECT_EQ(cubit.countText(), "1200 тестов и 40 задач");
    courses.current.add(std::nullopt);
    EXPECT_EQ(cubit.kind(), "empty");
    EXPECT_EQ(cubit.countText(), "");
}

TEST_F(CourseStatisticCubitTest, EachOutcomeOfTheCheckIsAnsweredAndTheActionIsIdleAgain)
{
    // An empty `message` means that no signal may be sent. `calls` lists what navigation was asked
    // for, `removed` the ids of courses the repository was told to delete.
    struct Case {
        const char *name;
        CourseCheckUpdateOutcome outcome;
        QString message;
        QStringList calls;
        QStringList removed;
    };
    const Case cases[] = {
        {"nothing new", found(false, false, false), "Обновлений нет", {}, {}},
        {"tests", found(true, false, false), {}, {"offer t--"}, {}},
        {"practice only", found(false, false, true), {}, {"offer --p"}, {}},
        {"offline",
         CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::noNetwork),
         "Нет подключения к интернету",
         {},
         {}},
        {"content gone",
         CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::resourceNotFound),
         {},
         {"need update"},
         {"c1"}},
        {"failure",
         CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::failure),
         "Ошибка при обновлении, попробуйте позже",
         {},
         {}},
    };
    // Each case gets its own fakes, so the lists start empty and checks.front() belongs to this
    // case.
    for (const Case &c : cases) {
        ProfileCoursesFake repository;
        ProfileNavigationFake calls;
        repository.current.add(info("c1"));
        ProfileCourseStatisticCubit cubit(repository, calls);
        QSignalSpy messages(&cubit, &ProfileCourseStatisticCubit::messageShown);
        // A QCoro task runs at once up to its first suspension, so the check is already under way
        // before anything awaits it.
        auto checking = cubit.updateCourse();
        EXPECT_TRUE(cubit.checking()) << c.name;
        // A second tap while the check runs starts nothing.
        testing_support::await(cubit.updateCourse());
        // One entry shows that the second tap did not reach the repository. The assertion also
        // stops the test before front() is called on an empty queue.
        ASSERT_EQ(repository.checks.size(), 1u) << c.name;
        repository.checks.front()->answer(c.outcome);
        testing_support::await(std::move(checking));
        QCoreApplication::processEvents();
        EXPECT_FALSE(cubit.checking()) << c.name;
        EXPECT_EQ(messages.size(), c.message.isEmpty() ? 0 : 1) << c.name;
        if (!c.message.isEmpty() && !messages.isEmpty())
            EXPECT_EQ(messages.front().front().toString(), c.message) << c.name;
        EXPECT_EQ(calls.calls, c.calls) << c.name;
        EXPECT_EQ(repository.removed, c.removed) << c.name;
    }
}

TEST_F(CourseStatisticCubitTest, AnAnswerAboutACourseNoLongerCurrentIsDropped)
{
    // The course changes while its check is still open. The action is idle as soon as "c2"
    // arrives, and the late answer for "c1" leads to no offer and no message, although it reports
    // all three updates.
    courses.current.add(info("c1"));
    ProfileCourseStatisticCubit cubit(courses, navigation);
    QSignalSpy messages(&cubit, &ProfileCourseStatisticCubit::messageShown);
    auto checking = cubit.updateCourse();
    courses.current.add(info("c2"));
    EXPECT_FALSE(cubit.checking());
    courses.checks.front()->answer(found(true, true, true));
    testing_support::await(std::move(checking));
    EXPECT_TRUE(navigation.calls.isEmpty());
    EXPECT_EQ(messages.size(), 0);
}

TEST_F(CourseStatisticCubitTest, WithoutACourseTheCheckDoesNothing)
{
    // No check is queued here, so the task must finish by itself; there is no answer to give it.
    ProfileCourseStatisticCubit cubit(courses, navigation);
    testing_support::await(cubit.updateCourse());
    EXPECT_TRUE(courses.checked.isEmpty());
}

TEST_F(CourseStatisticCubitTest, AHolderClosedDuringTheCheckTouchesNothingAfterIt)
{
    courses.current.add(info("c1"));
    auto cubit = std::make_unique<ProfileCourseStatisticCubit>(courses, navigation);
    auto checking = cubit->updateCourse();
    // The cubit is destroyed while its coroutine is suspended. The task lives on in `checking`,
    // and the answer resumes it, so the code after the wait must not depend on the cubit still
    // being there.
    cubit.reset();
    courses.checks.front()->answer(found(true, false, false));
    testing_support::await(std::move(checking));
    EXPECT_TRUE(navigation.calls.isEmpty());
}

} // namespace
} // namespace tavrimo::testing

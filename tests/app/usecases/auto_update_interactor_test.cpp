/*
 * Drives AutoUpdateInteractorImpl::run() with mocked repositories, a mocked router and virtual
 * time, and checks what follows from each result of an update check. A run compares the last check
 * time with the clock, asks the repository when a check is due, and then offers the update, asks
 * for a newer application or does nothing. The stored check time holds the next check back for an
 * hour. A successful check therefore stores it, whether the offer is accepted or declined, and a
 * failed check does not, so that the next run tries again.
 */
#include "app/usecases/auto_update_interactor_impl.h"
#include "support/await.h"
#include "support/case_name.h"
#include "support/mock_core_router.h"
#include "support/ready_tasks.h"
#include "support/test_gate.h"
#include "support/virtual_timer_source.h"

#include "use_case_mocks.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace std::chrono_literals;
using testing::_;
using testing::InSequence;
using testing::NiceMock;
using testing::Return;
using testing::StrictMock;

namespace {

using tavrimo::CourseCheckUpdateError;
using tavrimo::CourseCheckUpdateOutcome;
using tavrimo::CourseCheckUpdateResult;

const tavrimo::CourseId kUpdatedCourse{QStringLiteral("c1")};
// A fixed moment, so the stored time can be compared exactly and does not depend on the machine's
// clock.
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);

// Courses compare by identity: the one catalogue course of the check.
const tavrimo::Course kCatalogueCourse(kUpdatedCourse, QStringLiteral("Кардиология"), QStringLiteral("Врачи"),
                                       QStringLiteral("c1.bin"), 7, 0);

// Builds a successful check. Each flag tells whether that part has an update, and three times
// false means that there is nothing to offer.
CourseCheckUpdateOutcome found(bool tests, bool multiCases, bool practice)
{
    return CourseCheckUpdateOutcome::success({kCatalogueCourse, tests, multiCases, practice});
}

// A check the server answers only once the gate is opened.
QCoro::Task<CourseCheckUpdateOutcome> afterGate(const TestGate &gate, CourseCheckUpdateOutcome outcome)
{
    // The coroutine starts right on the call, so the gate is used before the first suspension. The
    // outcome is taken by value and waits in the coroutine frame.
    auto passing = gate.passage();
    co_await std::move(passing);
    co_return outcome;
}

class AutoUpdate : public ::testing::Test {
protected:
    // Without other instructions no check has been made yet, so one is due. ON_CALL sets the
    // answer without requiring the call.
    AutoUpdate() { ON_CALL(settings, lastUpdateCheckTime()).WillByDefault(Return(std::nullopt)); }

    // Expects exactly one check of the course: a second one fails the test, and so does none.
    void checkAnswers(CourseCheckUpdateOutcome outcome)
    {
        EXPECT_CALL(courses, checkCourseUpdates(kUpdatedCourse)).WillOnce([outcome](auto) {
            return answered<CourseCheckUpdateOutcome>(outcome);
        });
    }
    void expectCheckTimeStored()
    {
        EXPECT_CALL(settings, setLastUpdateCheckTime(kNow)).WillOnce([](auto) { return completed(); });
    }

    // Stands at kNow until a test advances it, which is why the stored time can be expected to
    // equal kNow.
    tavrimo::VirtualTimerSource clock{kNow};
    // The strict mocks fail on any call that was not expected, so a stray dialog, page or removal
    // is noticed. The settings mock is nice and lets unexpected calls pass, so tests that forbid
    // storing must say so with Times(0).
    StrictMock<MockCoreRouter> router;
    StrictMock<MockCoursesRepository> courses;
    NiceMock<MockUserSettingsRepository> settings;
    // Declared last, so it is destroyed before the mocks and the clock it was given.
    tavrimo::AutoUpdateInteractorImpl interactor{courses, settings, router, clock};
};

struct LastCheck {
    const char *name;
    std::optional<std::chrono::milliseconds> before; // none: never checked
    bool due;
};

class AutoUpdateDue : public AutoUpdate, public ::testing::WithParamInterface<LastCheck> {};

TEST_P(AutoUpdateDue, ChecksOnlyWhenAnHourHasPassedOrTheClockWentBack)
{
    const LastCheck c = GetParam();
    // Counted back from kNow, so a negative value lies ahead of the clock: -1 min gives a last
    // check at kNow plus one minute.
    const std::optional<QDateTime> last =
        c.before ? std::optional(kNow.addMSecs(-c.before->count())) : std::optional<QDateTime>();
    EXPECT_CALL(settings, lastUpdateCheckTime()).WillRepeatedly(Return(last));
    // When no check is due nothing is expected of the courses, and the strict mock fails the test
    // if they are asked.
    if (c.due) {
        checkAnswers(found(false, false, false));
        expectCheckTimeStored();
    }

    await(interactor.run(kUpdatedCourse));
}

// The limit is inclusive: 59 min 59 s brings no check, 60 min does. A last check in the future
// counts as due, as otherwise a clock set back would hold checks up until it caught up.
INSTANTIATE_TEST_SUITE_P(Checks, AutoUpdateDue,
                         ::testing::Values(LastCheck{"never checked", std::nullopt, true},
                                           LastCheck{"just checked", 0ms, false},
                                           LastCheck{"59 minutes ago", 59min, false},
                                           LastCheck{"59 min 59 s ago", 59min + 59s, false},
                                           LastCheck{"60 minutes ago", 60min, true}, LastCheck{"a day ago", 24h, true},
                                           LastCheck{"clock set back by a minute", -1min, true}),
                         byName);

TEST_F(AutoUpdate, NothingToUpdateStoresTheCheckTimeAndShowsNothing)
{
    checkAnswers(found(false, false, false));
    expectCheckTimeStored();

    await(interactor.run(kUpdatedCourse));
}

TEST_F(AutoUpdate, AnAcceptedOfferOpensTheUpdatingPageWithTheFoundParts)
{
    // Requires the calls in the order written here: the check, the question, the updating page
    // and, last, the storing of the time.
    InSequence order;
    checkAnswers(found(false, true, true));
    EXPECT_CALL(router, showConfirmCourseUpdateDialog()).WillOnce([] { return answered(true); });
    // The flags must arrive as found() received them: no tests, but multiCases and practice.
    EXPECT_CALL(router, openCourseUpdatingPage(kCatalogueCourse, false, true, true)).WillOnce([](auto...) {
        return completed();
    });
    expectCheckTimeStored();

    await(interactor.run(kUpdatedCourse));
}

TEST_F(AutoUpdate, ADeclinedOfferStillStoresTheCheckTime)
{
    checkAnswers(found(true, false, false));
    // No page is expected, so opening one after the refusal would fail on the strict router.
    EXPECT_CALL(router, showConfirmCourseUpdateDialog()).WillOnce([] { return answered(false); });
    expectCheckTimeStored();

    await(interactor.run(kUpdatedCourse));
}

TEST_F(AutoUpdate, ContentGoneFromTheStorageAsksForAnAppUpdateAndRemovesTheCourse)
{
    // The dialog has to come before the removal, so the user is told before the course disappears.
    InSequence order;
    checkAnswers(CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::resourceNotFound));
    EXPECT_CALL(router, showNeedUpdateAppDialog());
    EXPECT_CALL(courses, removeCourse(kUpdatedCourse)).WillOnce([](auto) { return completed(); });
    EXPECT_CALL(settings, setLastUpdateCheckTime(_)).Times(0);

    await(interactor.run(kUpdatedCourse));
}

TEST_F(AutoUpdate, AFailedRemovalAfterContentGoneIsSwallowed)
{
    checkAnswers(CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::resourceNotFound));
    EXPECT_CALL(router, showNeedUpdateAppDialog());
    EXPECT_CALL(courses, removeCourse(kUpdatedCourse)).WillOnce([](auto) { return failed(); });

    // An error from the removal would come out of await() if run() let it through.
    EXPECT_NO_THROW(await(interactor.run(kUpdatedCourse)));
}

struct Failure {
    const char *name;
    CourseCheckUpdateError error;
};

class AutoUpdateFailed : public AutoUpdate, public ::testing::WithParamInterface<Failure> {};

// The strict mocks fail the test on any dialog, page or removal.
TEST_P(AutoUpdateFailed, DoesNothingAndChecksAgainNextTime)
{
    checkAnswers(CourseCheckUpdateOutcome::failure(GetParam().error));
    EXPECT_CALL(settings, setLastUpdateCheckTime(_)).Times(0);

    await(interactor.run(kUpdatedCourse));
}

// resourceNotFound is left out because it leads to a dialog and a removal, which have tests of
// their own.
INSTANTIATE_TEST_SUITE_P(Errors, AutoUpdateFailed,
                         ::testing::Values(Failure{"no network", CourseCheckUpdateError::noNetwork},
                                           Failure{"failure", CourseCheckUpdateError::failure}),
                         byName);

TEST_F(AutoUpdate, TwoRunsWithinTheHourCheckOnce)
{
    std::optional<QDateTime> stored;
    // The lambda reads the variable at the time of the call. Return(stored) would keep the empty
    // value copied here, and the second run would check again.
    EXPECT_CALL(settings, lastUpdateCheckTime()).WillRepeatedly([&stored] { return stored; });
    EXPECT_CALL(settings, setLastUpdateCheckTime(kNow)).WillOnce([&stored](QDateTime time) {
        stored = time;
        return completed();
    });
    checkAnswers(found(false, false, false));

    await(interactor.run(kUpdatedCourse));
    // Half of the hour passes, so the second run finds the last check at kNow not yet due. Another
    // check would break the single call expected above.
    clock.advance(30min);
    await(interactor.run(kUpdatedCourse));
}

// The check runs detached: one that ends after its interactor is gone must touch nothing of it.
TEST_F(AutoUpdate, ACheckThatEndsAfterTheInteractorIsGoneTouchesNothing)
{
    TestGate gate;
    EXPECT_CALL(courses, checkCourseUpdates(kUpdatedCourse)).WillOnce([&gate](auto) {
        return afterGate(gate, found(false, false, false));
    });
    // A successful check normally stores the time, so a store here would mean that the run went on
    // after its interactor was gone.
    EXPECT_CALL(settings, setLastUpdateCheckTime(_)).Times(0);
    // Separate from the fixture's interactor because it has to be destroyed in the middle of a
    // run, while the mocks and the clock live on.
    auto shortLived = std::make_unique<tavrimo::AutoUpdateInteractorImpl>(courses, settings, router, clock);
    // Runs as far as the closed gate and waits there for the answer.
    QCoro::Task<> running = shortLived->run(kUpdatedCourse);
    shortLived.reset();

    // Opened after the reset, so the rest of the run continues with the interactor already
    // destroyed. In the opposite order the test would prove nothing.
    gate.open();
    await(std::move(running));
}

} // namespace

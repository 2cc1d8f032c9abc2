/*
 * Checks the order in which the ready actions run and what a failure, a close or the cubit's
 * destruction does to the rest. The two coroutine steps stop on the shared subject ends, so a test
 * moves the sequence on by one step with each value it adds: false ends the step well, true makes
 * it throw.
 */
#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "courses/screens/home/on_app_ready_trigger_cubit.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tavrimo::testing {
namespace {

// Each step logs its start and waits until the test ends it, with success or a failure.
class ReadyStepsTest : public ::testing::Test {
protected:
    // The name is taken by value, so the coroutine keeps its own copy while it is suspended.
    QCoro::Task<> step(QString name)
    {
        log.append(name);
        auto waiting = firstValue(ends.stream());
        const bool fails = co_await std::move(waiting);
        if (fails)
            throw std::runtime_error("offer failed");
        log.append(name + QStringLiteral(" done"));
    }

    OnAppReadyTriggerCubit::Actions actions()
    {
        return {[this] { return step(QStringLiteral("offer")); }, [this] { return step(QStringLiteral("hint")); },
                [this] { log.append(QStringLiteral("links")); }};
    }

    EventSubject<bool> ends;
    QStringList log;
    FakeCrashReporter crashReporter;
};

TEST_F(ReadyStepsTest, RunsTheOfferThenTheHintThenLetsLinksThrough)
{
    OnAppReadyTriggerCubit cubit(actions(), crashReporter);
    // A QCoro task runs at once up to its first suspension, so the offer is logged before
    // trigger() returns.
    QCoro::Task<> running = cubit.trigger();
    EXPECT_EQ(log, QStringList{"offer"});
    ends.add(false);
    EXPECT_EQ(log, (QStringList{"offer", "offer done", "hint"}));
    ends.add(false);
    testing_support::await(std::move(running));
    EXPECT_EQ(log, (QStringList{"offer", "offer done", "hint", "hint done", "links"}));
    EXPECT_TRUE(crashReporter.captured.isEmpty());
}

TEST_F(ReadyStepsTest, AFailedStepIsReportedAndLinksAreStillLetThrough)
{
    OnAppReadyTriggerCubit cubit(actions(), crashReporter);
    QCoro::Task<> running = cubit.trigger();
    // Fails the offer, so it logs no "done"; the next value ends the hint.
    ends.add(true);
    ends.add(false);
    testing_support::await(std::move(running));
    EXPECT_EQ(log, (QStringList{"offer", "hint", "hint done", "links"}));
    ASSERT_EQ(crashReporter.captured.size(), 1);
    EXPECT_EQ(crashReporter.captured.first().context.value("homeReadyAction"), "sync offer");
}

TEST_F(ReadyStepsTest, StopsWhenClosedOrGoneDuringAStep)
{
    {
        OnAppReadyTriggerCubit cubit(actions(), crashReporter);
        QCoro::Task<> running = cubit.trigger();
        cubit.close();
        ends.add(false);
        testing_support::await(std::move(running));
    }
    auto cubit = std::make_unique<OnAppReadyTriggerCubit>(actions(), crashReporter);
    QCoro::Task<> running = cubit->trigger();
    // The cubit goes while its offer still waits. The step belongs to the fixture and can finish,
    // but the sequence must not go on to the hint or the links.
    cubit.reset();
    ends.add(false);
    testing_support::await(std::move(running));
    EXPECT_EQ(log, (QStringList{"offer", "offer done", "offer", "offer done"}));
}

} // namespace
} // namespace tavrimo::testing

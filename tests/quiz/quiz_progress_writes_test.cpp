#include "recording_quiz_router.h"
#include "support/fake_crash_reporter.h"

#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "quiz/domain/quiz_progress_writes.h"

#include <gtest/gtest.h>

using namespace quiz_testing;

namespace {

// A database write takes its time: an answer given meanwhile must still be written before its
// caller goes on (to the results, which read what was written).
TEST(QuizProgressWritesTest, AWriteMadeWhileAnotherIsUnderWayCompletesOnceItIsWritten)
{
    FakeCrashReporter reporter;
    RecordingQuizRouter router;
    QuizProgressWrites writes(reporter);
    EventSubject<bool> diskDone;
    QStringList written;

    auto first = writes.write(
        [&]() -> QCoro::Task<> {
            auto waiting = firstValue(diskDone.stream());
            co_await std::move(waiting);
            written << QStringLiteral("first");
        },
        "first", router);
    auto second = writes.write(
        [&]() -> QCoro::Task<> {
            written << QStringLiteral("second");
            co_return;
        },
        "second", router);
    EXPECT_FALSE(second.isReady());

    diskDone.add(true);
    EXPECT_TRUE(first.isReady());
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(written, (QStringList{"first", "second"}));
    EXPECT_TRUE(router.calls.isEmpty());
}

} // namespace

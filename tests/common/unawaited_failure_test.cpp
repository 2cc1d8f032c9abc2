/*
 * Checks what becomes of a failure in work that nobody awaits: it must be logged as a warning and
 * handed to the installed sink. The fixture swaps in its own message handler and sink, a subject
 * fed by the test decides when the detached coroutine resumes, and processEvents lets the outcome
 * arrive. The tests then read both records, g_lines and captured.
 */
#include "common/async/run_detached.h"
#include "common/async/unawaited_failure.h"
#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace tavrimo;

namespace {

// Global because Qt takes a plain function pointer as its message handler, so collect cannot carry
// the fixture with it; SetUp empties the list for each test.
QList<QPair<QtMsgType, QString>> g_lines;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    g_lines.append({type, message});
}

struct Captured {
    QString message;
    QVariantMap context;
};

class UnawaitedFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_lines.clear();
        previousHandler = qInstallMessageHandler(collect);
        setUnawaitedFailureSink([this](const std::exception &error, const QVariantMap &context) {
            captured.append({QString::fromUtf8(error.what()), context});
        });
    }
    void TearDown() override
    {
        // The sink's lambda captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        setUnawaitedFailureSink({});
        qInstallMessageHandler(previousHandler);
    }

    QtMessageHandler previousHandler = nullptr;
    QList<Captured> captured;
};

// A coroutine's parameters live in its frame, so its copy of held lasts as long as the frame does,
// which lets a test see when the work is destroyed.
QCoro::Task<> failAfter(Stream<int> trigger, std::shared_ptr<const int> held = {})
{
    auto waiting = firstValue(std::move(trigger));
    co_await std::move(waiting);
    throw std::runtime_error("disk full");
}

TEST_F(UnawaitedFailureTest, DetachedWorkThatFailsIsWarnedAboutAndCaptured)
{
    EventSubject<int> trigger;
    runDetached(failAfter(trigger.stream()), QStringLiteral("progress save"));
    trigger.add(1);
    QCoreApplication::processEvents();

    ASSERT_EQ(captured.size(), 1);
    EXPECT_EQ(captured[0].message, "disk full");
    EXPECT_EQ(captured[0].context.value("work"), QVariant(QStringLiteral("progress save")));
    ASSERT_EQ(g_lines.size(), 1);
    // A warning: debug lines are discarded by the application.
    EXPECT_EQ(g_lines[0].first, QtWarningMsg);
    EXPECT_TRUE(g_lines[0].second.contains("progress save failed: disk full")) << g_lines[0].second.toStdString();
}

TEST_F(UnawaitedFailureTest, DetachedWorkWhoseSourceWentAwayIsNoFailure)
{
    auto trigger = std::make_unique<EventSubject<int>>();
    auto held = std::make_shared<const int>(0);
    const std::weak_ptr<const int> work = held;
    runDetached(failAfter(trigger->stream(), std::move(held)), QStringLiteral("progress save"));
    // Destroys the subject with no value sent: the wait has to end without reaching the throw, and
    // the frame has to go.
    trigger.reset();
    QCoreApplication::processEvents();

    EXPECT_TRUE(work.expired()) << "the work still waits";
    EXPECT_TRUE(captured.isEmpty());
    EXPECT_TRUE(g_lines.isEmpty());
}

TEST_F(UnawaitedFailureTest, WithoutASinkTheWarningIsStillWritten)
{
    setUnawaitedFailureSink({});
    reportUnawaitedFailure(QStringLiteral("Watched query"), std::runtime_error("no such table"));
    ASSERT_EQ(g_lines.size(), 1);
    EXPECT_EQ(g_lines[0].first, QtWarningMsg);
    EXPECT_TRUE(captured.isEmpty());
}

} // namespace

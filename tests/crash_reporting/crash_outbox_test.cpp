/*
 * Tests an outbox that keeps crash events as files in one directory. Each test gives it a fresh
 * temporary directory and a capacity of three, adds events by id and JSON body, then checks the
 * pending list, the stored bytes or the directory itself. An empty string from add means that the
 * event was stored.
 */
#include "crash_reporting/crash_outbox.h"
#include "support/full_disk.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavrimo;

namespace {

TEST(CrashOutboxTest, KeepsOnlyTheNewestEventsUpToItsCapacity)
{
    QTemporaryDir dir;
    const CrashOutbox outbox(dir.path(), 3);
    for (const char *id : {"a", "b", "c", "d", "e"})
        ASSERT_TRUE(outbox.add(QString::fromLatin1(id), QByteArray("{}")).isEmpty());

    const QStringList pending = outbox.pending();
    ASSERT_EQ(pending.size(), 3);
    // Five adds into three places drop a and b. The list runs from oldest to newest, so e comes
    // last.
    EXPECT_TRUE(pending.last().endsWith("-e.json")) << pending.last().toStdString();
    for (const QString &file : pending)
        EXPECT_FALSE(file.endsWith("-a.json") || file.endsWith("-b.json")) << file.toStdString();
}

// An event that did not reach the disk whole leaves no file to be sent later as an empty report.
TEST(CrashOutboxTest, AnEventThatCannotBeWrittenIsReportedAndLeavesTheOthers)
{
    QTemporaryDir dir;
    const CrashOutbox outbox(dir.path(), 3);
    const QByteArray kept = "{\"event\":\"kept\"}";
    ASSERT_TRUE(outbox.add(QStringLiteral("kept"), kept).isEmpty());

    QString error;
    {
        // Lives for one add, so the reads below run after it is destroyed.
        testing_support::FullDisk full;
        error = outbox.add(QStringLiteral("lost"), QByteArray(300, ' ') + "{}");
    }

    EXPECT_FALSE(error.isEmpty());
    const QStringList pending = outbox.pending();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(outbox.read(pending.first()), kept);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), pending) << "no temporary file stays";
}

} // namespace

#include "crash_reporting/crash_outbox.h"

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
    EXPECT_TRUE(pending.last().endsWith("-e.json")) << pending.last().toStdString();
    for (const QString &file : pending)
        EXPECT_FALSE(file.endsWith("-a.json") || file.endsWith("-b.json")) << file.toStdString();
}

} // namespace

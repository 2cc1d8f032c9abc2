#include "common/files/write_file_whole.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace tavrimo;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(WriteFileWholeTest, ReplacesTheFileWithThePartsInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.box");
    ASSERT_TRUE(writeFileWhole(path, {"old"}).isEmpty());

    EXPECT_TRUE(writeFileWhole(path, {"head-", "", "body-", "sum"}).isEmpty());

    EXPECT_EQ(contentsOf(path), "head-body-sum");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.box"}) << "no temporary file stays";
}

// A full disk met by the flush (the bytes fit the write buffer, and commit alone would report success and put
// an empty file in place) or by a write itself (a short one, which leaves the file's own text at "Unknown
// error"): the old file stays, and the failure names the cause, as a text and as a thrown disk-full error.
TEST(WriteFileWholeTest, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    const struct {
        const char *what;
        qsizetype size;
    } cases[] = {{"by the flush", 300}, {"by a write", 1 << 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.box");
        const QByteArray old(300, 'o');
        ASSERT_TRUE(writeFileWhole(path, {old}).isEmpty());
        const QByteArray replacement(c.size, 'n');

        QString error;
        std::optional<FileWriteError> thrown;
        {
            testing_support::FullDisk full;
            error = writeFileWhole(path, {replacement});
            try {
                writeFileWholeOrThrow(path, {replacement});
            } catch (const FileWriteError &failure) {
                thrown = failure;
            }
        }

        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains("too large", Qt::CaseInsensitive)) << error.toStdString();
        ASSERT_TRUE(thrown);
        EXPECT_EQ(thrown->what(), error.toStdString());
        EXPECT_TRUE(thrown->isDiskFull());
        EXPECT_EQ(contentsOf(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.box"}) << "no temporary file stays";
    }
}

TEST(WriteFileWholeTest, AFolderThatIsNotThereFailsWithoutCreatingAnything)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/settings.box");

    EXPECT_FALSE(writeFileWhole(path, {"x"}).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    try {
        writeFileWholeOrThrow(path, {"x"});
        ADD_FAILURE() << "no error";
    } catch (const FileWriteError &failure) {
        EXPECT_FALSE(failure.isDiskFull()) << failure.what();
    }
}

} // namespace

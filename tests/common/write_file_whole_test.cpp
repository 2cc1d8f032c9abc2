#include "common/files/write_file_whole.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// The bytes fit the write buffer, so only the flush meets the full disk; commit alone would report
// success and put an empty file in place.
TEST(WriteFileWholeTest, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.box");
    const QByteArray old(300, 'o');
    ASSERT_TRUE(writeFileWhole(path, {old}).isEmpty());

    QString error;
    {
        testing_support::FullDisk full;
        error = writeFileWhole(path, {QByteArray(300, 'n')});
    }

    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains("too large", Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(contentsOf(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.box"}) << "no temporary file stays";
}

TEST(WriteFileWholeTest, AFolderThatIsNotThereFailsWithoutCreatingAnything)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/settings.box");

    EXPECT_FALSE(writeFileWhole(path, {"x"}).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace

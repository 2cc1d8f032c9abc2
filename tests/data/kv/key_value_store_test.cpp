/*
 * Tests a key-value store that keeps each named box in its own file, from value types and write
 * order to damaged files and the cleaning done at start. To check what really reached the disk,
 * tests write, call reopen() and fetch the box again instead of using the old reference. Damage is
 * made by changing a box's file while the store does not have it open, and the fixture's `reports`
 * shows what the store said about it.
 */
#include "data/kv/hive_utils.h"
#include "store_fixture.h"
#include "support/full_disk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTimeZone>
#include <QUrl>

using namespace tavrimo;
using testing_support::await;

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failed open ends only this helper, not the test
// that called it.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct ValueCase {
    const char *name;
    QVariant value;
};

// Includes the edges of the types: the smallest int, written as a subtraction because 2147483648
// does not fit in an int; 1 << 40, which needs more than 32 bits; and bytes that start with a
// zero, which is why their length is given.
std::vector<ValueCase> valueCases()
{
    return {
        {"null", QVariant()},
        {"false", QVariant(false)},
        {"true", QVariant(true)},
        {"int32", QVariant(int(-2147483647 - 1))},
        {"int64", QVariant(qlonglong(1) << 40)},
        {"double", QVariant(3.141592653589793)},
        {"empty text", QVariant(QString())},
        {"russian text", QVariant(QStringLiteral("Кардиология — 2-й уровень"))},
        {"bytes", QVariant(QByteArray("\0\x01\xff", 3))},
        {"text list", QVariant(QStringList{"a", "б"})},
        {"mixed list", QVariant(QVariantList{1, QStringLiteral("x"), QVariantList{true}, QVariant()})},
        {"nested map",
         QVariant(QVariantMap{{"n", 1}, {"m", QVariantMap{{"deep", qlonglong(7)}}}, {"l", QVariantList{2.5}}})},
        {"utc date-time", QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123), Qt::UTC))},
        {"offset date-time", QVariant(QDateTime(QDate(2024, 1, 1), QTime(3, 0), Qt::OffsetFromUTC, 3 * 3600))},
    };
}

class KeyValueStoreTest : public StoreFixture {};

TEST_F(KeyValueStoreTest, ValuesKeepTheirTypeThroughAReopen)
{
    KeyValueBox &box = open("values");
    for (const ValueCase &c : valueCases())
        await(box.put(c.name, c.value));

    reopen();
    KeyValueBox &reopened = open("values");
    for (const ValueCase &c : valueCases()) {
        SCOPED_TRACE(c.name);
        // The default tells a stored null from a lost key: a lost key would read as the text
        // "missing".
        const QVariant read = reopened.get(c.name, QStringLiteral("missing"));
        // Compared separately because QVariant equality converts between number types: an int 1
        // equals a qlonglong 1.
        EXPECT_EQ(read.metaType(), c.value.metaType());
        EXPECT_EQ(read, c.value);
        // QDateTime equality compares moments, so 03:00 at +3 hours equals 00:00 UTC. Only the
        // offset shows that the original form was kept.
        if (c.value.metaType().id() == QMetaType::QDateTime)
            EXPECT_EQ(read.toDateTime().offsetFromUtc(), c.value.toDateTime().offsetFromUtc());
    }
}

TEST_F(KeyValueStoreTest, ReadsServeTheDefaultForMissingKeysAndSeeUnawaitedWrites)
{
    KeyValueBox &box = open("settings");
    EXPECT_EQ(box.get("absent", 42), QVariant(42));
    EXPECT_FALSE(box.containsKey("absent"));

    auto pending = box.put("theme", QStringLiteral("dark"));
    // Read before the write is awaited: the new value is visible in memory at once.
    EXPECT_EQ(box.get("theme"), QVariant(QStringLiteral("dark")));
    await(std::move(pending));
}

TEST_F(KeyValueStoreTest, WritesReachTheFileInTheOrderTheyWereMade)
{
    KeyValueBox &box = open("ordered");
    // The tasks are collected first and awaited later, so the 52 operations overlap. If a put were
    // written after the remove, "counter" would be back after the reopen.
    std::vector<QCoro::Task<>> writes;
    for (int i = 0; i < 50; ++i)
        writes.push_back(box.put("counter", i));
    writes.push_back(box.remove("counter"));
    writes.push_back(box.put("last", true));
    for (auto &write : writes)
        await(std::move(write));

    reopen();
    KeyValueBox &reopened = open("ordered");
    EXPECT_FALSE(reopened.containsKey("counter"));
    EXPECT_EQ(reopened.get("last"), QVariant(true));
}

TEST_F(KeyValueStoreTest, PendingWritesAreFlushedWhenTheStoreCloses)
{
    KeyValueBox &box = open("flush");
    // Held but not awaited, so closing the store has to finish it.
    auto write = box.put("key", QStringLiteral("value"));
    reopen();
    EXPECT_EQ(open("flush").get("key"), QVariant(QStringLiteral("value")));
}

TEST_F(KeyValueStoreTest, AWriteInFlightWhenTheStoreGoesResumesNoOneAfterwards)
{
    // The owner awaiting the write goes with the store, as a session's services do at quit.
    KeyValueBox &box = open("owner");
    bool ownerResumed = false;
    // The box and the flag are parameters, not captures. The lambda object is gone after this
    // statement, while the suspended coroutine lives on and its captures would dangle.
    auto owner = [](KeyValueBox &box, bool &resumed) -> QCoro::Task<> {
        auto write = box.put("key", 1);
        co_await std::move(write);
        resumed = true;
    }(box, ownerResumed);
    store.reset();
    // Delivers events already posted, so a resumption left in the queue would set the flag now and
    // not go unnoticed.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(ownerResumed);
    reopen();
    EXPECT_EQ(open("owner").get("key"), QVariant(1));
}

TEST_F(KeyValueStoreTest, ChangeSignalReportsEveryChange)
{
    KeyValueBox &box = open("signals");
    // Stored before the spy exists, so this put is not counted, but the clear below has a key to
    // report.
    await(box.put("kept", 1));
    QSignalSpy spy(&box, &KeyValueBox::changed);

    await(box.put("a", 2));
    await(box.remove("a"));
    await(box.remove("never-there"));
    await(box.clear());

    // Four operations give three signals: removing a key that was never there reports nothing, and
    // clear reports the one key left. A removed key is reported with a null value.
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy[0], (QVariantList{QStringLiteral("a"), 2}));
    EXPECT_EQ(spy[1], (QVariantList{QStringLiteral("a"), QVariant()}));
    EXPECT_EQ(spy[2], (QVariantList{QStringLiteral("kept"), QVariant()}));
}

TEST_F(KeyValueStoreTest, ClearEmptiesTheBoxOnDisk)
{
    KeyValueBox &box = open("cleared");
    await(box.put("a", 1));
    await(box.put("b", 2));
    await(box.clear());
    EXPECT_TRUE(box.keys().isEmpty());

    reopen();
    EXPECT_TRUE(open("cleared").keys().isEmpty());
}

TEST_F(KeyValueStoreTest, OpeningANameAgainReturnsTheSameBox)
{
    // Both opens start before either is awaited, so the second has to join the first and not
    // create another box for the same file.
    auto first = store->openBox("shared");
    auto second = store->openBox("shared");
    KeyValueBox *a = await(std::move(first));
    KeyValueBox *b = await(std::move(second));
    EXPECT_EQ(a, b);
    EXPECT_EQ(&open("shared"), a);
    // Case-insensitive file systems would put both names in one file.
    EXPECT_EQ(&open("Shared"), a);
}

TEST_F(KeyValueStoreTest, BoxesAreIndependent)
{
    KeyValueBox &first = open("first");
    KeyValueBox &second = open("second");
    await(first.put("key", 1));
    await(second.put("key", 2));
    await(second.clear());

    reopen();
    EXPECT_EQ(open("first").get("key"), QVariant(1));
    EXPECT_FALSE(open("second").containsKey("key"));
}

TEST_F(KeyValueStoreTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    // A box name becomes part of a file name in the store's folder, so a separator or ".." would
    // lead outside it. The name of 65 letters shows that the length is limited too.
    for (const QString &name :
         {QString(), QStringLiteral("../escape"), QStringLiteral("a/b"), QStringLiteral("a.b"), QString(65, 'x')}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW(await(store->openBox(name)), KeyValueStoreError);
    }
}

TEST_F(KeyValueStoreTest, AValueOfAnUnsupportedTypeFailsAndChangesNothing)
{
    KeyValueBox &box = open("strict");
    await(box.put("url", 1));
    QSignalSpy spy(&box, &KeyValueBox::changed);
    // The type has to be rejected before the value in memory is replaced and before the signal:
    // the old 1 stays and the spy sees nothing.
    EXPECT_THROW(await(box.put("url", QUrl("https://example.org"))), KeyValueStoreError);
    EXPECT_EQ(box.get("url"), QVariant(1));
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(KeyValueStoreTest, AFailedWriteFailsTheTaskAndLeavesTheOldFile)
{
    // Each way of failing runs the write it must make fail.
    using Failing = std::function<void(const std::function<void()> &)>;
    const std::pair<const char *, Failing> failures[] = {
        // The temporary file cannot be created, whatever the user's rights.
        {"folder replaced by a plain file",
         [this](const std::function<void()> &write) {
             // Moving the whole folder away keeps the old file intact, and moving it back lets the
             // checks below read it at its usual path.
             const QString away = dir.path() + ".away";
             ASSERT_TRUE(QDir().rename(dir.path(), away));
             writeAll(dir.path(), "not a folder");
             write();
             ASSERT_TRUE(QFile::remove(dir.path()));
             ASSERT_TRUE(QDir().rename(away, dir.path()));
         }},
        {"full disk",
         [](const std::function<void()> &write) {
             // Lives until the lambda returns, so the write runs within its lifetime and the
             // checks afterwards run outside it.
             testing_support::FullDisk full;
             write();
         }},
    };
    for (const auto &[name, failing] : failures) {
        // Opened again in each round, because the previous round ended with a reopen.
        KeyValueBox &box = open("atomic");
        await(box.put("value", QStringLiteral("old")));
        const QByteArray oldFile = readAll(filePath("atomic"));

        // The init-capture is needed because a structured binding cannot be captured directly
        // before C++20.
        failing([&box, name = name] {
            EXPECT_THROW(await(box.put("value", QStringLiteral("new"))), KeyValueStoreError) << name;
        });

        EXPECT_EQ(readAll(filePath("atomic")), oldFile) << name;
        // The box's own file is the only one left, so the failed write did not leave its temporary
        // file behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"atomic.box"}) << name;
        reopen();
        EXPECT_EQ(open("atomic").get("value"), QVariant(QStringLiteral("old"))) << name;
    }
}

struct DamageCase {
    const char *name;
    // Gets the bytes of a valid box file and returns those to put in its place.
    std::function<QByteArray(QByteArray)> damage;
};

class DamagedBoxTest : public StoreFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedBoxTest, IsReportedSetAsideAndOpensEmpty)
{
    await(open("damaged").put("key", QStringLiteral("value")));
    // The store has to let go of the box first; otherwise the next open could return the one in
    // memory and never read the damaged file.
    reopen();
    const QByteArray damagedBytes = GetParam().damage(readAll(filePath("damaged")));
    writeAll(filePath("damaged"), damagedBytes);

    KeyValueBox &box = open("damaged");
    EXPECT_TRUE(box.keys().isEmpty());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].context.value("box"), QVariant(QStringLiteral("damaged")));

    const QStringList setAside = QDir(dir.path()).entryList({"damaged.corrupt-*"}, QDir::Files);
    ASSERT_EQ(setAside.size(), 1);
    // The damaged bytes are kept unchanged under the new name, and the report gives that path, so
    // the data can still be looked at.
    EXPECT_EQ(readAll(QDir(dir.path()).filePath(setAside[0])), damagedBytes);
    EXPECT_EQ(reports[0].context.value("setAside"), QVariant(QDir(dir.path()).filePath(setAside[0])));

    await(box.put("fresh", 1));
    reopen();
    EXPECT_EQ(open("damaged").get("fresh"), QVariant(1));
    // The new file is valid, so opening the box again adds no second report.
    EXPECT_EQ(reports.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedBoxTest,
                         ::testing::Values(DamageCase{"empty", [](QByteArray) { return QByteArray(); }},
                                           DamageCase{"bad_magic",
                                                      [](QByteArray b) { return b.replace(0, 4, "JUNK"); }},
                                           DamageCase{"truncated", [](QByteArray b) { return b.left(b.size() - 5); }},
                                           DamageCase{"overlong", [](QByteArray b) { return b + "x"; }},
                                           DamageCase{"checksum_mismatch",
                                                      [](QByteArray b) {
                                                          // XOR with a value other than zero always changes
                                                          // the byte. The length and the first four bytes stay
                                                          // as they were, so neither a length check nor the
                                                          // magic can catch this case.
                                                          b[12] = char(b[12] ^ 0x5a);
                                                          return b;
                                                      }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, AnUnreadableValueReadsAsItsDefaultIsReportedOnceAndKeepsItsBytes)
{
    // As a newer build might write it: a value tag this build does not know.
    const QByteArray unknownTag("\x7f\x01\x02", 3);
    RecordAdapterRegistry records;
    const ValueCodec codec(records);
    // Written through BoxFile directly, since a put would encode a value this build knows.
    // "volume" is encoded properly, to show that one bad value does not spoil its neighbours.
    ASSERT_TRUE(BoxFile(dir.path(), "settings").write({{"theme", unknownTag}, {"volume", codec.encode(5)}}).isEmpty());

    KeyValueBox &box = open("settings");
    EXPECT_EQ(box.get("theme", QStringLiteral("light")), QVariant(QStringLiteral("light")));
    EXPECT_EQ(box.get("theme", QStringLiteral("light")), QVariant(QStringLiteral("light")));
    EXPECT_EQ(box.get("volume"), QVariant(5));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].message.contains("unknown value tag")) << reports[0].message.toStdString();
    EXPECT_EQ(reports[0].context.value("key"), QVariant(QStringLiteral("theme")));

    await(box.put("volume", 6));
    // Changing "volume" writes the box again, and the bytes of "theme" must go along untouched
    // although they cannot be decoded.
    EXPECT_EQ(BoxFile(dir.path(), "settings").read().entries.value("theme"), unknownTag);
    await(box.put("theme", QStringLiteral("dark")));
    EXPECT_EQ(box.get("theme"), QVariant(QStringLiteral("dark")));
}

// Found by fuzzing: each level of nesting took a stack frame, so a damaged value of one-item
// lists overflowed the stack instead of reading as unreadable.
TEST(ValueCodecTest, RefusesNestingDeepEnoughToExhaustTheStack)
{
    const RecordAdapterRegistry records;
    const ValueCodec codec(records);
    const QByteArray oneItemList("\x07\x00\x00\x00\x01", 5);
    const QByteArray null(1, '\0');
    // 200,000 five-byte list headers, each holding the next, with a null at the centre: about a
    // megabyte of input that must end in an exception.
    EXPECT_THROW(codec.decode(oneItemList.repeated(200'000) + null), KeyValueStoreError);
    // Also found by fuzzing: a text list's count was reserved before its items were read (gigabytes).
    EXPECT_THROW(codec.decode(QByteArray("\x08\x10\x00\x00\x00", 5)), KeyValueStoreError);

    // Starts as null and is wrapped 64 times. Nesting this deep must still survive encoding and
    // decoding, so the limit may not be set below it.
    QVariant nested;
    for (int i = 0; i < 64; ++i)
        nested = QVariantList{nested};
    EXPECT_EQ(codec.decode(codec.encode(nested)), nested);
}

TEST_F(KeyValueStoreTest, TemporaryFilesOfAnInterruptedWriteAreRemovedWhenTheStoreStarts)
{
    await(open("settings").put("volume", 5));
    // Closes the store before files are planted, so that the cleaning happens in the init below.
    store.reset();
    // What a crash between writing and renaming leaves behind, next to files that are not the store's.
    writeAll(filePath("settings") + ".a1B2c3", "partial");
    writeAll(QDir(dir.path()).filePath("settings.corrupt-20240101-000000-000"), "kept");
    writeAll(QDir(dir.path()).filePath("notes.txt"), "kept");

    auto restarted = await(HiveUtils::init(dir.path()));
    // Listed before a box is opened, so init itself did the cleaning. Only the partial file is
    // gone; the file set aside earlier and the unrelated note stay.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"notes.txt", "settings.box", "settings.corrupt-20240101-000000-000"}));
    EXPECT_EQ(await(restarted->openBox("settings"))->get("volume"), QVariant(5));
}

TEST(HiveUtilsTest, InitCreatesTheFolderAndOpensNoBox)
{
    QTemporaryDir dir;
    // Neither "documents" nor "kv" exists yet, so init has to create both levels.
    const QString folder = dir.filePath("documents/kv");
    auto store = await(HiveUtils::init(folder));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(store->folder(), folder);
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(HiveUtilsTest, InitFailsWhenTheFolderCannotBeCreated)
{
    QTemporaryDir dir;
    // A plain file stands where the parent folder would have to be, so creating the folder fails
    // whatever rights the user has.
    const QString blocker = dir.filePath("file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_THROW(await(HiveUtils::init(blocker + "/kv")), KeyValueStoreError);
}

} // namespace

#include "common/reactive/first_value.h"
#include "data/db/schema/named_queries.h"
#include "data/db/sqlite/database_error.h"
#include "database_fixture.h"
#include "raw_sqlcipher.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

using namespace tavrimo;
using testing_support::await;
using testing_support::insertCourseThrough;
using testing_support::kTestPassphrase;
using testing_support::RawSqlcipher;

namespace {

QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

class OpenTest : public testing_support::DatabaseFixture {
protected:
    // Every kind of statement fails with the open's error, and the file stays as it was.
    void expectUnusableAndUntouched(const QByteArray &before, const char *reason)
    {
        SCOPED_TRACE(reason);
        EXPECT_THROW(await(db().getQuestionsCount(CourseId{QStringLiteral("c1")})), DatabaseError);
        EXPECT_THROW(await(db().batch([](SqlExecutor &e) { e.execute(QStringLiteral("DELETE FROM courses_table")); })),
                     DatabaseError);
        auto watcher = db().watchQuery(
            [](SqlExecutor &e) { return queries::getQuestionsCount(e, CourseId{QStringLiteral("c1")}); });
        EXPECT_THROW(await(watcher->first()), std::exception);
        close();
        EXPECT_EQ(fileBytes(), before);
    }

    void writeFile(const QByteArray &bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

TEST_F(OpenTest, OpeningLogsTheNativeOpenOnceAndReachesVersionSix)
{
    g_messages.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tavrimo.db.debug=true"));
    const auto previous = qInstallMessageHandler(collect);
    testing::internal::CaptureStdout();
    open();
    await(db().getQuestionsCount(CourseId{QStringLiteral("c1")}));
    await(db().getMultiCasesCount(CourseId{QStringLiteral("c1")}));
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});

    // On standard output, not as a debug line, which a release build does not write.
    EXPECT_EQ(printed.split(u'\n').count(QStringLiteral("open native database")), 1) << printed.toStdString();
    EXPECT_FALSE(g_messages.contains(QStringLiteral("open native database")));
    EXPECT_EQ(g_messages.filter(QStringLiteral("Database opened in")).size(), 1);
    close();
    RawSqlcipher raw(rawPath(), kTestPassphrase.toStdString());
    EXPECT_EQ(raw.scalar("PRAGMA user_version"), "7");
}

TEST_F(OpenTest, PassphraseIsAppliedAsBytesNotAsSql)
{
    const QByteArray quoted = "it's'; DROP TABLE x; --'abcdef";
    open(quoted);
    insertCourse(QStringLiteral("c1"));
    close();
    open(quoted);
    EXPECT_EQ(await(db().doInBackground([](SqlExecutor &e) {
                  return e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table")).size();
              })),
              1u);
}

TEST_F(OpenTest, WrongPassphraseFailsEveryQueryAndKeepsTheFile)
{
    open();
    insertCourse(QStringLiteral("c1"));
    close();
    const QByteArray before = fileBytes();
    open("another-passphrase-0123456789a");
    expectUnusableAndUntouched(before, "wrong passphrase");
}

TEST_F(OpenTest, FileThatIsNotADatabaseFailsAndIsKept)
{
    const QByteArray text = QByteArray("Это не база данных. ").repeated(300);
    writeFile(text);
    open();
    expectUnusableAndUntouched(text, "not a database");
}

// A new user's schema cannot be written on a full disk: the disk's error is the one reported, not
// that of a rollback SQLite had already made.
TEST_F(OpenTest, ANewFileOnAFullDiskFailsWithTheDisksOwnError)
{
    std::string error;
    {
        testing_support::FullDisk full;
        open();
        try {
            await(db().getQuestionsCount(CourseId{QStringLiteral("c1")}));
        } catch (const DatabaseError &e) {
            error = e.what();
        }
        close();
    }
    // "database or disk is full", or "disk I/O error" where the write is refused as too large.
    EXPECT_NE(error.find("disk"), std::string::npos) << error;
    EXPECT_EQ(error.find("no transaction"), std::string::npos) << error;
}

// The key is derived over the salt that starts the file: a file too short to hold one, or one the
// cipher never wrote, is refused and kept, and an empty one is a new database.
TEST_F(OpenTest, FilesWithoutASaltOfTheCipherAreRefusedAndKept)
{
    QByteArray unencrypted;
    {
        RawSqlcipher plain(rawPath(), "");
        plain.exec("CREATE TABLE courses_table (id TEXT);");
    }
    unencrypted = fileBytes();
    QFile::remove(path());

    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"fifteen bytes", QByteArray(15, 's')},
        {"an unencrypted database", unencrypted},
    };
    for (const auto &c : cases) {
        writeFile(c.bytes);
        open();
        expectUnusableAndUntouched(c.bytes, c.name);
    }

    writeFile({});
    open();
    insertCourse(QStringLiteral("c1"));
    close();
    RawSqlcipher byPassphrase(rawPath(), kTestPassphrase.toStdString());
    EXPECT_EQ(byPassphrase.scalar("SELECT count(*) FROM courses_table"), "1");
}

TEST_F(OpenTest, DamagedFileIsToldApartFromAWrongKey)
{
    open();
    insertCourse(QStringLiteral("c1"));
    close();
    QByteArray damaged = fileBytes();
    ASSERT_GT(damaged.size(), 4 * 4096);
    for (int i = 200; i < 264; ++i) // inside the first page, past its salt
        damaged[i] = char(~damaged[i]);

    const QByteArray intact = fileBytes();
    struct Case {
        const char *name;
        QByteArray passphrase;
        QByteArray file;
        const char *message;
    };
    const Case cases[] = {
        {"wrong key", "another-passphrase-0123456789a", intact, "ключ не подходит"},
        {"damaged first page", kTestPassphrase, damaged, "Файл базы данных повреждён"},
        // What a disk that filled up or a copy cut short leave: the first page opens, the rest is missing.
        {"cut after its first page", kTestPassphrase, intact.left(4096), "Файл базы данных повреждён"},
        {"cut inside its second page", kTestPassphrase, intact.left(4096 + 1000), "Файл базы данных повреждён"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.file);
        open(c.passphrase);
        const auto expectTold = [&](const char *read, const std::function<void()> &reading) {
            SCOPED_TRACE(read);
            try {
                reading();
                ADD_FAILURE() << "the open did not fail";
            } catch (const DatabaseError &error) {
                EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.message))) << error.what();
                EXPECT_EQ(error.isDamage(), c.file != intact) << "what the start-up tells the user";
                EXPECT_EQ(error.isUnopenable(), c.file == intact);
            }
        };
        expectTold("a query", [&] { await(db().getQuestionsCount(CourseId{QStringLiteral("c1")})); });
        // The start's first read is a watched one: its failure keeps the cause too.
        expectTold("a watched query", [&] {
            await(firstValue(db().watch(
                [](SqlExecutor &e) { return queries::getQuestionsCount(e, CourseId{QStringLiteral("c1")}); })));
        });
        close();
    }
}

// A page changed outside the engine is found before anything is written: the sound pages still read, while
// every kind of write fails with the damage and leaves the file byte for byte as it was.
TEST_F(OpenTest, NothingIsWrittenIntoAFileWithADamagedPage)
{
    open();
    insertCourse(QStringLiteral("c1"));
    run([](SqlExecutor &e) {
        for (int id = 1; id <= 100; ++id)
            e.execute(QStringLiteral("INSERT INTO questions_table (id, course_id, number, question_text, answers) "
                                     "VALUES (?1, 'c1', ?1, ?2, x'00')"),
                      {std::int64_t(id), QString(400, u'ж')});
    });
    close();
    QByteArray damaged = fileBytes();
    const qsizetype page = damaged.size() / 2 / 4096 * 4096; // one of the questions' pages
    ASSERT_GT(page, 4 * 4096);
    for (qsizetype i = page; i < page + 4096; ++i)
        damaged[i] = char(~damaged[i]);
    writeFile(damaged);

    const struct {
        const char *what;
        std::function<void(VelmoraDatabase &)> write;
    } writes[] = {
        {"a job", [](VelmoraDatabase &db) { await(insertCourseThrough(db, QStringLiteral("c2"))); }},
        {"a transaction",
         [](VelmoraDatabase &db) {
             await(db.transaction([](DatabaseExecutor &tx) { return insertCourseThrough(tx, QStringLiteral("c2")); }));
         }},
        {"the check itself", [](VelmoraDatabase &db) { await(db.ensureSound()); }},
    };
    for (const auto &c : writes) {
        SCOPED_TRACE(c.what);
        open();
        EXPECT_EQ(run([](SqlExecutor &e) {
                      int courses = 0;
                      e.select(QStringLiteral("SELECT count(*) FROM courses_table"), {},
                               [&courses](const SqliteStatement &row) { courses = int(row.integer(0)); });
                      return courses;
                  }),
                  1)
            << "the sound pages read";
        try {
            c.write(db());
            ADD_FAILURE() << "written";
        } catch (const DatabaseError &error) {
            EXPECT_TRUE(error.isDamage()) << error.what();
        }
        EXPECT_THROW(insertCourse(QStringLiteral("c3")), DatabaseError) << "nor later";
        close();
        EXPECT_EQ(fileBytes(), damaged);
    }
}

TEST_F(OpenTest, NewerSchemaIsRefusedAndLeftUnchanged)
{
    {
        RawSqlcipher raw(rawPath(), kTestPassphrase.toStdString());
        raw.exec("CREATE TABLE future_table (x INTEGER); PRAGMA user_version = 8;");
    }
    const QByteArray before = fileBytes();
    open();
    try {
        await(db().getQuestionsCount(CourseId{QStringLiteral("c1")}));
        FAIL() << "a newer file was opened";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("более новой версией")));
    }
    expectUnusableAndUntouched(before, "newer version");
    RawSqlcipher raw(rawPath(), kTestPassphrase.toStdString());
    EXPECT_EQ(raw.scalar("PRAGMA user_version"), "8");
}

TEST_F(OpenTest, EveryJobRunsOnOneDatabaseThread)
{
    open();
    const auto threadOfJob = [this] { return run([](SqlExecutor &) { return QThread::currentThread(); }); };
    QThread *const first = threadOfJob();
    EXPECT_NE(first, QThread::currentThread());
    EXPECT_EQ(threadOfJob(), first);
    QThread *inTransaction = nullptr;
    await(db().transaction([&inTransaction](DatabaseExecutor &tx) -> QCoro::Task<> {
        auto job = tx.doInBackground([](SqlExecutor &) { return QThread::currentThread(); });
        inTransaction = co_await std::move(job);
    }));
    EXPECT_EQ(inTransaction, first);
}

TEST(ApplicationDatabase, LivesInTheDocumentsFolder)
{
    const QTemporaryDir documents;
    {
        const auto database = VelmoraDatabase::createDB(documents.path(), QByteArrayLiteral("a-passphrase"));
        EXPECT_EQ(await(database->getQuestionsCount(CourseId{QStringLiteral("c1")})), 0);
    }
    EXPECT_TRUE(QFile::exists(QDir(documents.path()).filePath(QStringLiteral("velmora.db"))));
}

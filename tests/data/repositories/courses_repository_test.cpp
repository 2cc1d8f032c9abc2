/*
 * Installs, updates, checks and removes courses through the repository and compares what the
 * database, the practice folder and the server's request log hold afterwards. Most tests follow
 * one pattern: take a catalogue course, set a fault or change the served content, run the
 * download, then read the rows. Cardiology is the course with cases and practice, nursing the one
 * without either. The recurring rule is that a failed or abandoned download leaves the stored
 * state as it was. Faults and content changes must be in place before the download they are meant
 * for starts.
 */
#include "courses_repository_fixture.h"

#include "data/content/download_failure.h"
#include "data/web/web_service_errors.h"
#include "fake_server/content_store.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using namespace tavrimo;
using namespace testing_support;

// The full path of a first install: the phases in their order, then the flags and the rows of each
// content kind.
TEST_F(CoursesRepositoryTest, InstallsACourseWithEveryContentKindInPhaseOrder)
{
    const Outcome outcome = runToEnd(repository.downloadCourse(catalogueCourse(QStringLiteral("cardiology"))));
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.phases,
              (QList<Phase>{Phase::testsDownloading, Phase::multiCasesDownloading, Phase::practiceDownloading}));
    EXPECT_EQ(courseColumn(QStringLiteral("is_multi_cases_available"), QStringLiteral("cardiology")), 1);
    EXPECT_EQ(courseColumn(QStringLiteral("is_practice_available"), QStringLiteral("cardiology")), 1);
    // A fresh install does not become the current course; that mark is set separately.
    EXPECT_EQ(courseColumn(QStringLiteral("is_current"), QStringLiteral("cardiology")), 0);
    EXPECT_EQ(count(QStringLiteral("questions_table"), QStringLiteral("cardiology")), 120);
    EXPECT_EQ(count(QStringLiteral("range_packs_table"), QStringLiteral("cardiology")), 2);
    EXPECT_EQ(count(QStringLiteral("sectioned_packs_table"), QStringLiteral("cardiology")), 1);
    EXPECT_EQ(count(QStringLiteral("multi_case_info_table"), QStringLiteral("cardiology")), 2);
    EXPECT_EQ(await(multiCases.getCurrentMultiCasesVersion(CourseId{QStringLiteral("cardiology")})), 1);
    // Comparing the whole list also proves that the course row was written once and that no other
    // breadcrumb was left.
    EXPECT_EQ(breadcrumbs, QStringList{QStringLiteral("insertCourse: CourseId(cardiology), isCurrent: false")});
}

TEST_F(CoursesRepositoryTest, ACourseWithoutCasesOrPracticeReportsOnlyTheTests)
{
    const Outcome outcome = runToEnd(repository.downloadCourse(catalogueCourse(QStringLiteral("nursing"))));
    EXPECT_FALSE(outcome.error);
    // The phases follow what the course really has: content that the server does not hold is
    // neither announced nor treated as an error.
    EXPECT_EQ(outcome.phases, QList<Phase>{Phase::testsDownloading});
    EXPECT_EQ(courseColumn(QStringLiteral("is_multi_cases_available"), QStringLiteral("nursing")), 0);
    EXPECT_EQ(courseColumn(QStringLiteral("is_practice_available"), QStringLiteral("nursing")), 0);
}

TEST_F(CoursesRepositoryTest, AFailedInstallEndsTheStreamWithTheErrorAndStoresNothing)
{
    // Only the file name is wrong. The catalogue entry itself is real, so the failure comes from
    // the download and not from looking up the course.
    const Course missing = withFile(catalogueCourse(QStringLiteral("cardiology")), 3, QStringLiteral("missing.bin"));
    const Outcome outcome = runToEnd(repository.downloadCourse(missing));
    EXPECT_TRUE(failedWith<ResourceNotFoundException>(outcome));
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM courses_table")), 0);
    // The cases are checked as well as the course row, so a half-stored install would show.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM multi_case_info_table")), 0);
}

TEST_F(CoursesRepositoryTest, AFailedInstallTellsTheServerAndADamagedFileFromTheConnection)
{
    using Kind = testing_support::ServerFault::Kind;
    // Each fault is paired with the cause the user is told. Garbage arrives complete but cannot be
    // read, so the file is damaged; a truncated answer stops early, so the connection is to blame.
    const struct {
        Kind fault;
        DownloadFailure failure;
    } cases[] = {
        {Kind::NotFound, DownloadFailure::notFound},         {Kind::ServerErrorPage, DownloadFailure::server},
        {Kind::Garbage, DownloadFailure::damagedFile},       {Kind::Truncated, DownloadFailure::connection},
        {Kind::DropConnection, DownloadFailure::connection},
    };
    // Read before the first fault is set, while the server still answers normally. The loop then
    // reuses it and sets a new fault in each round.
    const Course course = catalogueCourse(QStringLiteral("cardiology"));
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.fault));
        server.setFault("/tavrimo/", testing_support::ServerFault{c.fault});
        const Outcome outcome = runToEnd(repository.downloadCourse(course));
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(downloadFailureOf(outcome.error), c.failure);
    }
}

// A first download is all or nothing: while its practice comes in nothing of the course is installed, so
// a kill then never leaves a course whose practice tab is empty.
TEST_F(CoursesRepositoryTest, AFirstDownloadInstallsNothingBeforeItsPracticeIsIn)
{
    Followed download;
    // Returns with the download still running: the practice phase has been reported and the file
    // is held back by the server.
    ASSERT_TRUE(startWithLatePractice(download));
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM courses_table")), 0);
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM questions_table")), 0);

    // The same download is then let through, which shows that the zeros above meant "not yet" and
    // not a failed install.
    ASSERT_TRUE(QTest::qWaitFor([&] { return download.finished; }, 30'000));
    EXPECT_EQ(courseColumn(QStringLiteral("is_practice_available"), QStringLiteral("cardiology")), 1);
    EXPECT_EQ(count(QStringLiteral("questions_table"), QStringLiteral("cardiology")), 120);
}

// A disk that fills up while the course is stored: the user learns that the disk is full, and the
// transaction is undone at once, its journal gone, not when the page is left. The disk may be full from the
// start (for the practice file or the database), or fill up once the journal is written, when the commit
// grows the database file.
TEST_F(CoursesRepositoryTest, AFullDiskWhileStoringACourseIsNamedAndUndoneAtOnce)
{
    ASSERT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM courses_table")), 0); // the file made before
    // SQLite keeps its rollback journal beside the database under the same name with "-journal"
    // added, so this path serves both for the size and for the journal check.
    const QString file = db.dir.filePath(QStringLiteral("velmora.db"));
    const struct {
        const char *what;
        QString course;
        // The largest size in bytes that a file may reach while the limit holds. With the current
        // size of the database file as the limit, a smaller journal still fits, but the database
        // cannot grow by a single page.
        rlim_t largestFile;
    } cases[] = {
        {"no room at all", QStringLiteral("nursing"), FullDisk::kRoomLeft},
        {"no room for the practice file, stored first", QStringLiteral("cardiology"), FullDisk::kRoomLeft},
        // The practice file is stored first, and goes with the course that did not install.
        {"room for the journal, none for the file to grow", QStringLiteral("cardiology"),
         rlim_t(QFileInfo(file).size())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Course course = catalogueCourse(c.course);
        // Declared outside the inner block, so that the outcome outlives the limit and is examined
        // after it is lifted.
        Outcome outcome;
        {
            // The limit lasts as long as this object. The block ends it before the queries and
            // checks below, which may need to write themselves.
            FullDisk full(c.largestFile);
            outcome = runToEnd(repository.downloadCourse(course));
            // Checked while the disk is still full: the undo must not depend on room becoming
            // free.
            EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
        }
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(downloadFailureOf(outcome.error), DownloadFailure::diskFull);
        EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM courses_table")), 0);
        EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM questions_table")), 0);
        // For cardiology this covers the order of storing: a practice file written before the
        // failed commit has to be removed again, since the database rollback does not reach it.
        EXPECT_TRUE(QDir(practiceDir.path()).isEmpty());
    }
}

// The practice is part of the course: a practice file that does not arrive whole fails the download with its
// cause, and nothing of the course stays.
TEST_F(CoursesRepositoryTest, APracticeFileThatDoesNotArriveWholeFailsTheInstall)
{
    using Kind = ServerFault::Kind;
    const struct {
        Kind fault;
        DownloadFailure failure;
    } cases[] = {
        {Kind::Garbage, DownloadFailure::damagedFile},
        {Kind::Truncated, DownloadFailure::connection},
        {Kind::ServerErrorPage, DownloadFailure::server},
    };
    const Course course = catalogueCourse(QStringLiteral("cardiology"));
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.fault));
        // Only the practice file is faulty. The tests and the cases arrive whole, so the failure
        // must come from the practice and still stop everything else from being stored.
        server.setFault(QByteArray(ContentStore::kPracticeRoot) + "cardiology/data.bin", ServerFault{c.fault});
        const Outcome outcome = runToEnd(repository.downloadCourse(course));
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(downloadFailureOf(outcome.error), c.failure);
        EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM courses_table")), 0);
        // An empty folder also rules out a partly written file under a temporary name.
        EXPECT_TRUE(QDir(practiceDir.path()).isEmpty());
    }
}

// An install the process did not live to finish left its practice file; the next start removes it, and
// nothing of the installed courses.
TEST_F(CoursesRepositoryTest, PracticeOfCoursesNotInstalledIsRemoved)
{
    install(QStringLiteral("cardiology"));
    const QDir dir(practiceDir.path());
    // A copy under the name of a course that has no row stands for the file of an interrupted
    // install.
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("practice_cardiology.bin")),
                            dir.filePath(QStringLiteral("practice_neurology.bin"))));
    await(repository.removeLeftovers());
    EXPECT_EQ(dir.entryList(QDir::Files), QStringList{QStringLiteral("practice_cardiology.bin")});
}

// A course row whose id cannot be read may own any of the files: they all stay, and only what unfinished writes
// left goes.
TEST_F(CoursesRepositoryTest, PracticeStaysWhenAnInstalledCoursesIdCannotBeRead)
{
    install(QStringLiteral("cardiology"));
    const QDir dir(practiceDir.path());
    const QString installed = QStringLiteral("practice_cardiology.bin");
    ASSERT_TRUE(QFile::copy(dir.filePath(installed), dir.filePath(QStringLiteral("practice_neurology.bin"))));
    // The second field is an SQL expression, put into the UPDATE below as it stands. Both give the
    // row an id that exists but cannot be turned into a course id: one is not text at all, the
    // other contains the byte ff, which valid UTF-8 never has.
    const struct {
        const char *name;
        const char *damagedId;
    } cases[] = {
        {"a blob", "x'ff'"},
        {"text that is not UTF-8", "CAST(x'63617264ff' AS TEXT)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The extra suffix marks an unfinished write. It is made anew in each round because the
        // clean-up of the round before has removed it.
        ASSERT_TRUE(QFile::copy(dir.filePath(installed), dir.filePath(installed + QStringLiteral(".Xy12Zw"))));
        // The stored questions belong to the course by its id, so changing that id would break
        // their foreign keys. The check is therefore off for this one statement. No WHERE is
        // needed, as a single course is installed.
        db.run([damagedId = QString::fromLatin1(c.damagedId)](SqlExecutor &e) {
            e.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
            e.execute(QStringLiteral("UPDATE courses_table SET id = ") + damagedId);
            e.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        });

        await(repository.removeLeftovers());

        // The neurology file has no course here either, yet it stays, unlike in the test before:
        // with one id unreadable, nobody can tell whose file it is. The listing is sorted by name
        // so that the comparison does not depend on the folder's own order.
        EXPECT_EQ(dir.entryList(QDir::Files, QDir::Name),
                  (QStringList{installed, QStringLiteral("practice_neurology.bin")}));
    }
}

// A download running while the clean-up reads the installed courses keeps its practice: its file comes before
// its course row.
TEST_F(CoursesRepositoryTest, PracticeOfACourseDownloadingStays)
{
    Followed download;
    ASSERT_TRUE(startWithLatePractice(download));
    const QDir dir(practiceDir.path());
    // One finished file and one unfinished write, both of the course being downloaded. With no row
    // to protect them, only the running download can tell the clean-up to leave them.
    const QStringList written{QStringLiteral("practice_cardiology.bin"),
                              QStringLiteral("practice_cardiology.bin.Ab12Cd")};
    for (const QString &name : written) {
        // Created empty, as the clean-up is judged by which names remain.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    await(repository.removeLeftovers());

    EXPECT_EQ(dir.entryList(QDir::Files, QDir::Name), written);
    // Waits for the end, so that the download does not still run when the objects it uses are
    // destroyed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return download.finished; }, 30'000));
}

TEST_F(CoursesRepositoryTest, ARetryAfterAFailedDownloadDownloadsAgain)
{
    const Course course = catalogueCourse(QStringLiteral("cardiology"));
    server.setFault("/tavrimo/", testing_support::ServerFault{testing_support::ServerFault::Kind::NotFound});
    ASSERT_TRUE(runToEnd(repository.downloadCourse(course)).error);
    // Without this the second attempt would meet the same NotFound answer. The course object is
    // the same, so the retry succeeds only if the failed run is not kept and joined again.
    server.clearFaults();

    EXPECT_FALSE(runToEnd(repository.downloadCourse(course)).error);
    EXPECT_EQ(count(QStringLiteral("questions_table"), QStringLiteral("cardiology")), 120);
}

TEST_F(CoursesRepositoryTest, ASecondDownloadOfTheSameCourseJoinsTheRunningOne)
{
    const Course cardiology = catalogueCourse(QStringLiteral("cardiology"));
    // Drops what the catalogue lookup asked for, so the log holds only the requests of the
    // download.
    server.clearRequests();
    Outcome second;
    // The repository is asked twice for the same course, and both streams must belong to one run.
    auto first = repository.downloadCourse(cardiology);
    Subscription joined = repository.downloadCourse(cardiology).subscribe([&](const CourseDownloadEvent &event) {
        second.finished = second.finished || isFinal(event);
    });
    Subscription running = first.subscribe([](const CourseDownloadEvent &) {});
    // A third listener on the same run; it drives the event loop for the other two.
    EXPECT_FALSE(runToEnd(first).error);
    // The joined listener gets the final event as well, though nothing waited for it separately.
    EXPECT_TRUE(second.finished);
    int courseFileRequests = 0;
    for (const auto &request : server.requests())
        courseFileRequests += request.path.endsWith("cardiology_v3.bin") ? 1 : 0;
    // Three listeners, one request: a second run would have fetched the course file again and made
    // this 2.
    EXPECT_EQ(courseFileRequests, 1);
}

TEST_F(CoursesRepositoryTest, AnUpdateKeepsTheCurrentMarkAndReportsItsPhasesInOrder)
{
    install(QStringLiteral("cardiology"));
    // Sets the mark by hand, because an install leaves it at 0 and an update that lost it would go
    // unnoticed.
    db.run([](SqlExecutor &e) { e.execute(QStringLiteral("UPDATE courses_table SET is_current = 1")); });
    // The three flags choose the cases, the practice and the tests, in that order. With false,
    // true, true no case phase is reported, and the phases follow the fixed order of the download,
    // not that of the flags.
    const Outcome outcome =
        runToEnd(repository.downloadCourseUpdate(catalogueCourse(QStringLiteral("cardiology")), false, true, true));
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.phases, (QList<Phase>{Phase::testsDownloading, Phase::practiceDownloading, Phase::updating}));
    EXPECT_EQ(courseColumn(QStringLiteral("is_current"), QStringLiteral("cardiology")), 1);
    // The clean-up callback ran exactly once, for the updated course. The failed update below must
    // not call it.
    EXPECT_EQ(cleanedUp, QList<CourseId>{CourseId{QStringLiteral("cardiology")}});
}

TEST_F(CoursesRepositoryTest, AFailedUpdateLeavesTheOldVersionAndContentAndIsOfferedAgain)
{
    install(QStringLiteral("cardiology"));
    // Version 4 with a file name of its own, so that the bad content can be served without
    // touching the installed version's file.
    const Course newer =
        withFile(catalogueCourse(QStringLiteral("cardiology")), 4, QStringLiteral("cardiology_v4.bin"));
    content->putEncrypted(QByteArray(testing_support::ContentStore::kCourseRoot) + "cardiology_v4.bin", "garbage");
    // All three parts are asked for and only the course file is bad: one bad part fails the update
    // as a whole.
    const Outcome outcome = runToEnd(repository.downloadCourseUpdate(newer, true, true, true));
    EXPECT_TRUE(outcome.error);
    // Because the stored version stays 3, a later check still finds version 4 newer. Had it been
    // raised before the content was stored, the update would never be offered again.
    EXPECT_EQ(courseColumn(QStringLiteral("version"), QStringLiteral("cardiology")), 3);
    EXPECT_EQ(count(QStringLiteral("questions_table"), QStringLiteral("cardiology")), 120);
    EXPECT_TRUE(cleanedUp.isEmpty());
}

TEST_F(CoursesRepositoryTest, AnUpdateLeftByItsOnlyListenerStoresNothing)
{
    install(QStringLiteral("cardiology"));
    // Version 4 points to the file of version 3, which the server has. The download itself can
    // succeed, so the version column alone shows whether the update was stored.
    const Course newer =
        withFile(catalogueCourse(QStringLiteral("cardiology")), 4, QStringLiteral("cardiology_v3.bin"));
    const auto update = [&] { return repository.downloadCourseUpdate(newer, false, false, true); };
    bool leftIt = false;
    // Declared before it is assigned, because the callback has to name it in order to cancel it.
    Subscription listening;
    listening = update().subscribe([&](const CourseDownloadEvent &event) {
        if (event == CourseDownloadEvent(Phase::testsDownloading)) {
            listening.cancel(); // the dialog is closed while the tests download
            leftIt = true;
        }
    });

    // Asked for while the left update goes on, the update joins it and hears its latest phase at
    // once; a new one has nothing to tell before it has asked the server.
    bool joined = true;
    Subscription again;
    QElapsedTimer waited;
    waited.start();
    // Polls until the abandoned run is over. Each round subscribes once more: an event delivered
    // within subscribe means the old run is still there, while silence means a new run has begun
    // and ends the loop. Starting with joined set to true makes at least one probe necessary after
    // the listener has left.
    while (!leftIt || joined) {
        ASSERT_LT(waited.elapsed(), 30'000) << "the left update never ended";
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!leftIt)
            continue;
        joined = false;
        again = update().subscribe([&](const CourseDownloadEvent &) { joined = true; });
        // A probe that joined must leave again, or it would become a listener of the abandoned run
        // and keep it going to the end.
        if (joined)
            again.cancel();
    }
    EXPECT_EQ(courseColumn(QStringLiteral("version"), QStringLiteral("cardiology")), 3);
    // One breadcrumb comes from the install; a second would mean that the abandoned update wrote
    // the course row.
    EXPECT_EQ(breadcrumbs.size(), 1) << "only the installation wrote the course";

    EXPECT_FALSE(runToEnd(update()).error) << "asked again, the update runs in full";
    EXPECT_EQ(courseColumn(QStringLiteral("version"), QStringLiteral("cardiology")), 4);
}

TEST_F(CoursesRepositoryTest, UpdateChecksTurnEveryProblemIntoAFailureValue)
{
    // Not installed yet, so there is no stored version to compare. The check answers with a
    // failure value where an exception might be expected.
    EXPECT_EQ(await(repository.checkCourseUpdates(CourseId{QStringLiteral("cardiology")})),
              CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::failure));

    install(QStringLiteral("nursing")); // no clinical-case version stored: counts as none, not as a failure
    const auto nursing = await(repository.checkCourseUpdates(CourseId{QStringLiteral("nursing")}));
    ASSERT_TRUE(nursing.isSuccess());
    EXPECT_FALSE(nursing.getOrThrow().testsHaveUpdate);
    EXPECT_FALSE(nursing.getOrThrow().multiCasesHaveUpdate);
    EXPECT_FALSE(nursing.getOrThrow().practiceHasUpdate);

    // Makes the stored version older than the served one without changing the server: the same
    // check now has to report an update for the tests.
    db.run([](SqlExecutor &e) { e.execute(QStringLiteral("UPDATE courses_table SET version = 1")); });
    EXPECT_TRUE(await(repository.checkCourseUpdates(CourseId{QStringLiteral("nursing")})).getOrThrow().testsHaveUpdate);

    // A missing file on the server has a failure value of its own, apart from the general one for
    // the course that is not installed.
    content->remove(QByteArray(testing_support::ContentStore::kCourseRoot) + "main_map.bin");
    EXPECT_EQ(await(repository.checkCourseUpdates(CourseId{QStringLiteral("nursing")})),
              CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::resourceNotFound));
}

TEST_F(CoursesRepositoryTest, RemovingACourseTakesItsContentAndCasesButKeepsProgress)
{
    install(QStringLiteral("cardiology"));
    // Gives the course two more things to lose: the current mark, which must go with the row, and
    // a favourite, which counts as the user's progress and must stay.
    db.run([](SqlExecutor &e) {
        e.execute(QStringLiteral("UPDATE courses_table SET is_current = 1"));
        e.execute(QStringLiteral("INSERT INTO favorites_table VALUES (1, 1, 5, 'cardiology', 1, 0)"));
    });
    await(repository.removeCourse(CourseId{QStringLiteral("cardiology")}));
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM courses_table")), 0);
    EXPECT_EQ(count(QStringLiteral("questions_table"), QStringLiteral("cardiology")), 0);
    EXPECT_EQ(count(QStringLiteral("multi_case_info_table"), QStringLiteral("cardiology")), 0);
    // The case version is kept in a table of its own. Left behind, it would make a later install
    // look as if its cases were already up to date.
    EXPECT_EQ(count(QStringLiteral("multi_case_version_table"), QStringLiteral("cardiology")), 0);
    EXPECT_EQ(count(QStringLiteral("favorites_table"), QStringLiteral("cardiology")), 1);
    // With its row gone the course is no longer current, and watchers get an empty value and not
    // the last known course.
    EXPECT_EQ(latest(repository.watchCurrentCourseInfo()), std::nullopt);
}

TEST_F(CoursesRepositoryTest, TheCurrentCourseInfoFollowsOnlyTheLatestCurrentCourse)
{
    install(QStringLiteral("cardiology"));
    install(QStringLiteral("nursing"));
    QList<std::optional<DetailedCourseInfo>> seen;
    // This one subscription stays open through both switches, so it would also hear anything that
    // the previous course still caused.
    Subscription watching = repository.watchCurrentCourseInfo().subscribe(
        [&](const std::optional<DetailedCourseInfo> &info) { seen.append(info); });
    db.run([](SqlExecutor &e) {
        e.execute(QStringLiteral("UPDATE courses_table SET is_current = 1 WHERE id = 'cardiology'"));
    });
    const auto cardiology = latest(repository.watchCurrentCourseInfo());
    ASSERT_TRUE(cardiology);
    EXPECT_EQ(cardiology->questionsCount, 120);
    EXPECT_EQ(cardiology->multiCasesCount, 2);

    // The comparison yields 1 for nursing and 0 for every other row. One statement moves the mark,
    // so there is no moment with two current courses or none.
    db.run([](SqlExecutor &e) { e.execute(QStringLiteral("UPDATE courses_table SET is_current = (id = 'nursing')")); });
    const auto nursing = latest(repository.watchCurrentCourseInfo());
    ASSERT_TRUE(nursing);
    // A course without cases has no count at all, which is not the same as a count of 0.
    EXPECT_EQ(nursing->multiCasesCount, std::nullopt);
    // Forgets the values from before the deletion, among which cardiology is expected.
    seen.clear();
    // A change to the previous course's questions must not bring it back.
    db.run([](SqlExecutor &e) {
        e.execute(QStringLiteral("DELETE FROM questions_table WHERE course_id = 'cardiology'"));
    });
    // The result is not used. Waiting for a fresh value gives the open subscription time to hear
    // what the deletion caused.
    latest(repository.watchCurrentCourseInfo());
    // Hearing about nursing again is allowed, and so is hearing nothing; only another course fails
    // the test.
    for (const auto &info : seen)
        EXPECT_EQ(info->course.id().id, QStringLiteral("nursing"));
}

// The practice check runs detached under the update check: one the server answers after the application closed
// must touch nothing of the repository gone meanwhile (the address sanitizer build sees the read it once made).
TEST_F(CoursesRepositoryTest, APracticeCheckThatEndsAfterItsRepositoryIsGoneTouchesNothing)
{
    // Delays the answers by 300 ms, so that the check is still waiting when its objects are
    // destroyed.
    server.setFault("/", ServerFault::slow(std::chrono::milliseconds(300)));
    QTemporaryDir folder;
    auto files = std::make_unique<PracticeFileStorageImpl>(folder.path(), kCoursesPracticeKey);
    auto gone = std::make_unique<PracticeDataRepositoryImpl>(webService, *files);
    std::optional<bool> changed;
    // The lambda captures nothing and takes what it needs as parameters. Its closure is a
    // temporary that is gone after this statement, while the coroutine goes on; captures would be
    // read from a dead object, but parameters live in the coroutine's own frame.
    auto checking = [](PracticeContent &practice, std::optional<bool> &out) -> QCoro::Task<> {
        out = co_await practice.hasPracticeUpdates(CourseId{QStringLiteral("cardiology")}, true);
    }(*gone, changed);
    // The repository goes before the storage it refers to.
    gone.reset();
    files.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.has_value(); }, 10'000));
    // The check still ends, so its caller is not left waiting, and an abandoned check reports no
    // update.
    EXPECT_FALSE(*changed);
}

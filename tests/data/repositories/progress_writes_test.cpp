/*
 * Runs progress writes through the repositories and checks what they leave in the local database:
 * the row values, the updated_at_ms stamp, the is_dirty flag and the number of sync notices. The
 * repositories of one test share a database, a notice counter and a clock with virtual time, so
 * stamps can be compared for equality. A table of cases tries single writes on fresh databases,
 * and later tests follow sequences in which a result depends on the writes before it. The last two
 * tests cover the probe that looks for local progress and the choice of the current course.
 */
#include "repository_fixture.h"

#include "data/repositories/course_user_data_repository_impl.h"
#include "data/repositories/favorites_repository_impl.h"
#include "data/repositories/frequencies_repository_impl.h"
#include "data/repositories/local_progress_probe_impl.h"
#include "data/repositories/mistakes_repository_impl.h"
#include "data/repositories/packs_progress_repository_impl.h"
#include "domain/progress_sync/progress_clock.h"
#include "practice/data/practice_question_frequencies_repository_impl.h"
#include "practice/data/practice_station_progress_repository_impl.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tavrimo;
using testing_support::await;
using testing_support::latest;

namespace {

// The SQL in ResetLearnedLeavesOtherCoursesAlone repeats this id as the literal 'c1', so the two
// have to change together.
const CourseId kWrittenCourse{QStringLiteral("c1")};
// Seeded rows carry the stamp 1, so a write that leaves the old stamp in place cannot pass for one
// that sets this time.
constexpr qint64 kWrittenAtMs = 1'700'000'000'000;

// Members are built in declaration order, so trigger, wall and clock have to stay above the
// repositories that receive trigger and clock in their constructors.
struct Repositories {
    // The database stays with the caller, who has to declare it before this object so that it is
    // destroyed after it.
    explicit Repositories(VelmoraDatabase &db)
        : favorites(db, trigger, clock),
          mistakes(db, trigger, clock),
          frequencies(db, trigger, clock),
          packs(db, trigger, clock),
          stations(db, trigger, clock),
          practiceFrequencies(db, trigger, clock)
    {
    }
    // All six repositories report to this one counter, so a test that writes through two of them
    // has to expect the sum.
    testing_support::CountingSyncTrigger trigger;
    // Virtual time starts at the expected stamp and no test here advances it, so a write stamps
    // exactly kWrittenAtMs however long the run takes.
    VirtualTimerSource wall{QDateTime::fromMSecsSinceEpoch(kWrittenAtMs)};
    ProgressClock clock{wall};
    FavoritesRepositoryImpl favorites;
    MistakesRepositoryImpl mistakes;
    FrequenciesRepositoryImpl frequencies;
    PacksProgressRepositoryImpl packs;
    PracticeStationProgressRepositoryImpl stations;
    PracticeQuestionFrequenciesRepositoryImpl practiceFrequencies;
};

// Rows for question, pack and station 7 of the course, clean and stamped long ago.
void seedRows(testing_support::RepositoryDatabase &db)
{
    // The inserts without a column list depend on the column order of the schema; a column added
    // or moved there has to be followed here.
    db.run([](SqlExecutor &e) {
        const QString c = kWrittenCourse.id;
        // The last two flags are both 1, so the question starts as a learned favourite and a test
        // can see the learned mark being cleared.
        e.execute(QStringLiteral("INSERT INTO favorites_table VALUES (1, 0, 7, ?1, 1, 1)"), {c});
        e.execute(QStringLiteral("INSERT INTO mistakes_table (updated_at_ms, is_dirty, question_id, course_id, "
                                 "have_mistake, mistake_count) VALUES (1, 0, 7, ?1, 1, 1)"),
                  {c});
        // The frequency starts at 4, which is why one increment in the frequency test has to give
        // 5.
        e.execute(QStringLiteral("INSERT INTO questions_frequencies_table VALUES (1, 0, 7, ?1, 4)"), {c});
        // The stored result 80 is higher than the 40 saved by the packResult case, so that case
        // also shows that a lower result is stamped and announced.
        e.execute(QStringLiteral("INSERT INTO questions_pack_user_progress_table (updated_at_ms, is_dirty, pack_id, "
                                 "course_id, is_section, best_result, is_completed) VALUES (1, 0, 7, ?1, 0, 80, 0)"),
                  {c});
        // Here the course id comes before the numeric id, the reverse of the question tables.
        e.execute(QStringLiteral("INSERT INTO practice_station_progress_table VALUES (1, 0, ?1, 7, 1)"), {c});
        e.execute(QStringLiteral("INSERT INTO practice_question_frequencies_table VALUES (1, 0, 7, ?1, 2)"), {c});
    });
}

// GoogleTest builds a new fixture for each test, so a test starts with its own database and a
// notice count of zero.
class ProgressWritesTest : public ::testing::Test {
protected:
    // Tests call it only when they want rows. The mistake test must not: its two adds are expected
    // to give a count of 2, and the seeded count of 1 would make that 3.
    void seed() { seedRows(db); }

    // Has to stay above repos, whose initialiser takes a reference to the database inside it.
    testing_support::RepositoryDatabase db;
    Repositories repos{db.database};
};

// The table and id select the single row that is inspected after the write has run.
struct WriteCase {
    const char *name;
    const char *table;
    int id; // 7 has a seeded row, 8 has none
    // The repositories come in as an argument and are not captured, because the loop builds a new
    // set for each case.
    std::function<QCoro::Task<>(Repositories &)> write;
    // The exact count, not a minimum. It is 0 for resetLearned, which stamps and marks its row
    // without asking for a sync.
    int notices;
};

// These ids copy kWrittenCourse while they are initialised, so they have to stay below it in the
// file.
const QuestionId writtenQuestion{7, kWrittenCourse};
const QuestionId q8{8, kWrittenCourse};
// The last value is the isSection flag; false makes both of these blocks.
const QuestionsPackId block7{7, kWrittenCourse, false};
const QuestionsPackId block8{8, kWrittenCourse, false};

// Cases with id 7 change a seeded row and cases with id 8 have to insert one, so both paths of a
// write are checked for the stamp and the dirty flag. A new write method needs a case for each
// path it has.
const WriteCase kWriteCases[] = {
    {"addToFavorites", "favorites_table", 7,
     [](Repositories &r) { return r.favorites.addToFavorites(writtenQuestion); }, 1},
    {"addToFavoritesNew", "favorites_table", 8, [](Repositories &r) { return r.favorites.addToFavorites(q8); }, 1},
    {"removeFromFavorites", "favorites_table", 7,
     [](Repositories &r) { return r.favorites.removeFromFavorites(writtenQuestion); }, 1},
    {"markLearned", "favorites_table", 7,
     [](Repositories &r) { return r.favorites.markFavoriteQuestionsLearned({writtenQuestion}); }, 1},
    {"resetLearned", "favorites_table", 7, [](Repositories &r) { return r.favorites.resetLearned(kWrittenCourse); }, 0},
    {"addMistake", "mistakes_table", 7,
     [](Repositories &r) { return r.mistakes.addQuestionToMistakes({writtenQuestion}); }, 1},
    {"addMistakeNew", "mistakes_table", 8, [](Repositories &r) { return r.mistakes.addQuestionToMistakes({q8}); }, 1},
    {"removeMistake", "mistakes_table", 7,
     [](Repositories &r) { return r.mistakes.removeQuestionsFromMistakes({writtenQuestion}); }, 1},
    {"frequency", "questions_frequencies_table", 7,
     [](Repositories &r) { return r.frequencies.incrementFrequencyQuestion({writtenQuestion}); }, 1},
    {"frequencyNew", "questions_frequencies_table", 8,
     [](Repositories &r) { return r.frequencies.incrementFrequencyQuestion({q8}); }, 1},
    {"packResult", "questions_pack_user_progress_table", 7,
     [](Repositories &r) { return r.packs.savePackBestResult(block7, 40); }, 1},
    {"packResultNew", "questions_pack_user_progress_table", 8,
     [](Repositories &r) { return r.packs.savePackBestResult(block8, 40); }, 1},
    {"completeRange", "questions_pack_user_progress_table", 7,
     [](Repositories &r) { return r.packs.completeRange(block7); }, 1},
    {"completeRangeNew", "questions_pack_user_progress_table", 8,
     [](Repositories &r) { return r.packs.completeRange(block8); }, 1},
    {"stationDone", "practice_station_progress_table", 7,
     [](Repositories &r) { return r.stations.setStationDone(kWrittenCourse, 7); }, 1},
    {"stationDoneNew", "practice_station_progress_table", 8,
     [](Repositories &r) { return r.stations.setStationDone(kWrittenCourse, 8); }, 1},
    {"practiceFrequency", "practice_question_frequencies_table", 7,
     [](Repositories &r) {
         return r.practiceFrequencies.incrementFrequencyQuestion({{7, kWrittenCourse}});
     },
     1},
    {"practiceFrequencyNew", "practice_question_frequencies_table", 8,
     [](Repositories &r) {
         return r.practiceFrequencies.incrementFrequencyQuestion({{8, kWrittenCourse}});
     },
     1},
};

// Tables not named here fall through to question_id, so a case for a table with another key column
// needs its own branch, or the query would name a column that the table does not have.
QString keyColumn(const QString &table)
{
    if (table == QStringLiteral("questions_pack_user_progress_table"))
        return QStringLiteral("pack_id");
    if (table == QStringLiteral("practice_station_progress_table"))
        return QStringLiteral("station_id");
    return QStringLiteral("question_id");
}

} // namespace

// Each case gets its own database and repositories instead of those of the fixture, so rows and
// notices from one case cannot change the result of the next.
TEST_F(ProgressWritesTest, EveryWriteStampsMarksDirtyAndNotifiesAsItShould)
{
    for (const WriteCase &c : kWriteCases) {
        // The assertions are shared by all cases, so the trace is what tells which case failed.
        SCOPED_TRACE(c.name);
        testing_support::RepositoryDatabase fresh;
        Repositories r(fresh.database);
        // Seeding goes straight through SQL and bypasses the repositories, so the notice count is
        // still 0 when the write starts.
        seedRows(fresh);
        await(c.write(r));
        // Table and column names cannot be bound as SQL parameters, so they are joined into the
        // text while the values stay bound. For packResult the tail reads FROM
        // questions_pack_user_progress_table WHERE pack_id = ?1 AND course_id = ?2.
        const QString where = QStringLiteral(" FROM ") + QLatin1String(c.table) + QStringLiteral(" WHERE ")
            + keyColumn(QLatin1String(c.table)) + QStringLiteral(" = ?1 AND course_id = ?2");
        const SqlParams key{std::int64_t(c.id), kWrittenCourse.id};
        const std::int64_t stamp = fresh.count(QStringLiteral("SELECT updated_at_ms") + where, key);
        // The check covers the removal cases too: removeFromFavorites and removeMistake have to
        // keep the row and stamp it, not delete it.
        EXPECT_EQ(stamp, kWrittenAtMs);
        EXPECT_EQ(fresh.count(QStringLiteral("SELECT is_dirty") + where, key), 1);
        EXPECT_EQ(r.trigger.notices, c.notices);
    }
}

TEST_F(ProgressWritesTest, FavouritesKeepRowsAndLearnedMarksFollowTheRules)
{
    seed();
    // The seeded row is already a favourite marked as learned; adding it again has to clear that
    // mark.
    await(repos.favorites.addToFavorites(writtenQuestion));
    EXPECT_EQ(db.count(QStringLiteral("SELECT is_learned FROM favorites_table WHERE question_id = 7")), 0);
    // There is no row for question 8 and the removal must not create one, yet it still notifies.
    // With the add before it that makes 2 notices.
    await(repos.favorites.removeFromFavorites(q8));
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM favorites_table WHERE question_id = 8")), 0);
    EXPECT_EQ(repos.trigger.notices, 2);
    EXPECT_TRUE(latest(repos.favorites.favorites(kWrittenCourse)).contains(writtenQuestion));
    await(repos.favorites.removeFromFavorites(writtenQuestion));
    // The row is still in the table, so the list has to leave out cleared rows by itself.
    EXPECT_TRUE(latest(repos.favorites.favorites(kWrittenCourse)).isEmpty());
    EXPECT_TRUE(await(repos.favorites.hasAny())); // the cleared row is still progress
}

TEST_F(ProgressWritesTest, ResetLearnedLeavesOtherCoursesAlone)
{
    // Both rows have question id 7, so only the course id keeps the reset away from the second
    // one.
    db.run([](SqlExecutor &e) {
        e.execute(QStringLiteral("INSERT INTO favorites_table VALUES (1, 0, 7, 'c1', 1, 1)"));
        e.execute(QStringLiteral("INSERT INTO favorites_table VALUES (1, 0, 7, 'c2', 1, 1)"));
    });
    await(repos.favorites.resetLearned(kWrittenCourse));
    EXPECT_EQ(db.count(QStringLiteral("SELECT is_learned FROM favorites_table WHERE course_id = 'c1'")), 0);
    EXPECT_EQ(db.count(QStringLiteral("SELECT is_learned FROM favorites_table WHERE course_id = 'c2'")), 1);
    // A dirty flag still at 0 shows that the other course's row was not written at all, not merely
    // given the same value.
    EXPECT_EQ(db.count(QStringLiteral("SELECT is_dirty FROM favorites_table WHERE course_id = 'c2'")), 0);
}

TEST_F(ProgressWritesTest, MistakesCountEveryWrongAnswerAndLeaveTheListWithoutLosingTheCount)
{
    // The table starts empty, so the first add inserts a count of 1 and the second raises it to 2.
    // The count queries have no WHERE clause and rely on there being a single row.
    await(repos.mistakes.addQuestionToMistakes({writtenQuestion}));
    await(repos.mistakes.addQuestionToMistakes({writtenQuestion}));
    EXPECT_EQ(db.count(QStringLiteral("SELECT mistake_count FROM mistakes_table")), 2);
    await(repos.mistakes.removeQuestionsFromMistakes({writtenQuestion}));
    EXPECT_TRUE(latest(repos.mistakes.mistakes(kWrittenCourse)).isEmpty());
    // Removal hid the question but kept its count of 2, so adding it again continues to 3 instead
    // of starting over at 1.
    await(repos.mistakes.addQuestionToMistakes({writtenQuestion}));
    EXPECT_EQ(db.count(QStringLiteral("SELECT mistake_count FROM mistakes_table")), 3);
    EXPECT_EQ(latest(repos.mistakes.mistakes(kWrittenCourse)), QSet<QuestionId>{writtenQuestion});

    // An empty list still gives one notice: notices are counted per call, not per question. The
    // earlier count is saved so that only this call is measured.
    const int notices = repos.trigger.notices;
    await(repos.mistakes.addQuestionToMistakes({}));
    EXPECT_EQ(repos.trigger.notices, notices + 1);
}

TEST_F(ProgressWritesTest, AQuizsMistakesAreCommittedAtOnce)
{
    int commits = 0;
    // The change signal stands in for a commit, so forty separate transactions would raise the
    // counter well above 1.
    QObject::connect(&db.database, &VelmoraDatabase::tablesChanged, [&commits] { ++commits; });
    QList<QuestionId> wrong;
    for (int id = 1; id <= 40; ++id)
        wrong.append(QuestionId{id, kWrittenCourse});

    await(repos.mistakes.addQuestionToMistakes(wrong));
    // Runs events that are still queued, so a change signal arriving late is counted before the
    // check.
    QCoreApplication::processEvents();

    EXPECT_EQ(commits, 1);
    EXPECT_EQ(latest(repos.mistakes.mistakes(kWrittenCourse)).size(), 40);
}

TEST_F(ProgressWritesTest, FrequenciesCountAQuestionListedTwiceTwice)
{
    seed();
    // The seeded question goes from 4 to 5, while question 8 has no row and is listed twice, so it
    // has to be inserted and then raised to 2 within one call.
    await(repos.frequencies.incrementFrequencyQuestion({writtenQuestion, q8, q8}));
    const auto counts = latest(repos.frequencies.getQuestionFrequencies(kWrittenCourse));
    EXPECT_EQ(counts.value(writtenQuestion), 5);
    EXPECT_EQ(counts.value(q8), 2);
    await(repos.practiceFrequencies.incrementFrequencyQuestion({{3, kWrittenCourse}, {3, kWrittenCourse}}));
    EXPECT_EQ(latest(repos.practiceFrequencies.getQuestionFrequencies(kWrittenCourse)).value({3, kWrittenCourse}), 2);
}

TEST_F(ProgressWritesTest, PackResultsAndCompletionAreIndependentColumns)
{
    // The section and the block share number 3 and the course, so only the isSection flag tells
    // their rows apart.
    const QuestionsPackId section3{3, kWrittenCourse, true};
    const QuestionsPackId block3{3, kWrittenCourse, false};
    // Completing a range without a result creates its row, and the best result in it reads as 0.
    await(repos.packs.completeRange(block3));
    EXPECT_EQ(latest(repos.packs.watchPackBestResult(block3)), 0);
    await(repos.packs.savePackBestResult(block3, 80));
    // The later 40 replaces the higher 80: the method stores what it is given and does not keep
    // the maximum. The completed mark set earlier survives both saves.
    await(repos.packs.savePackBestResult(block3, 40));
    EXPECT_EQ(latest(repos.packs.watchPackBestResult(block3)), 40);
    EXPECT_EQ(latest(repos.packs.completedRanges(kWrittenCourse)), QSet<QuestionsPackId>{block3});
    // A result for the section must neither complete it nor show up among the block results read
    // below.
    await(repos.packs.savePackBestResult(section3, 90));
    EXPECT_EQ(latest(repos.packs.completedRanges(kWrittenCourse)), QSet<QuestionsPackId>{block3});
    const auto blocks = latest(repos.packs.watchRangeBestResults(kWrittenCourse));
    EXPECT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.value(block3), 40);
    // A pack without a row gives 0, not an error or an empty value.
    EXPECT_EQ(latest(repos.packs.watchPackBestResult({3, CourseId{QStringLiteral("other")}, false})), 0);
}

TEST_F(ProgressWritesTest, StationsAreMarkedPerCourse)
{
    EXPECT_FALSE(await(repos.stations.isStationDone(kWrittenCourse, 5)));
    await(repos.stations.setStationDone(kWrittenCourse, 5));
    // Marking a station twice keeps it done and does not add a second row, which the final count
    // would reveal.
    await(repos.stations.setStationDone(kWrittenCourse, 5));
    await(repos.stations.setStationDone(CourseId{QStringLiteral("c2")}, 5));
    EXPECT_TRUE(await(repos.stations.isStationDone(kWrittenCourse, 5)));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(latest(repos.stations.watchDoneStationIds(kWrittenCourse)),
              (QSet<PracticeStationId>{{5, kWrittenCourse}}));
    await(repos.stations.deleteAllForCourse(kWrittenCourse));
    // The one row left is station 5 of the other course.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM practice_station_progress_table")), 1);
}

TEST_F(ProgressWritesTest, CourseWideRemovalsAndEntryDeletesNeitherStampNorNotify)
{
    seed();
    // These calls delete rows for good, unlike the removals that keep a cleared row, so hasAny
    // turns false for each table and there is nothing left to stamp.
    await(repos.mistakes.deleteMistakesForCourse(kWrittenCourse));
    await(repos.frequencies.deleteEntry(writtenQuestion));
    await(repos.packs.deleteAllPackProgressForCourse(kWrittenCourse));
    await(repos.practiceFrequencies.deleteFrequenciesForCourse(kWrittenCourse));
    await(repos.stations.deleteEntry({7, kWrittenCourse}));
    await(repos.favorites.deleteEntry(writtenQuestion));
    EXPECT_EQ(repos.trigger.notices, 0);
    EXPECT_FALSE(await(repos.mistakes.hasAny()));
    EXPECT_FALSE(await(repos.frequencies.hasAny()));
    EXPECT_FALSE(await(repos.packs.hasAnyProgress()));
    EXPECT_FALSE(await(repos.practiceFrequencies.hasAny()));
    EXPECT_FALSE(await(repos.stations.hasAny()));
    EXPECT_FALSE(await(repos.favorites.hasAny()));
}

TEST_F(ProgressWritesTest, TheProbeSeesAnyProgressRowAndFailsOnlyAfterAllChecks)
{
    // The extra checks go after the two real ones, so a failing check is placed behind a station
    // check that can already have found progress.
    auto probeOf = [this](QList<LocalProgressProbeImpl::Check> extra) {
        QList<LocalProgressProbeImpl::Check> checks{[this] { return repos.packs.hasAnyProgress(); },
                                                    [this] { return repos.stations.hasAny(); }};
        checks.append(extra);
        return LocalProgressProbeImpl(checks);
    };
    EXPECT_FALSE(await(probeOf({}).hasAnyProgress()));
    await(repos.stations.setStationDone(CourseId{QStringLiteral("any")}, 1));
    EXPECT_TRUE(await(probeOf({}).hasAnyProgress()));
    // By now the station check answers true, and the exception still has to come out: progress
    // found by one check does not hide the failure of another.
    auto failing = probeOf({[]() -> QCoro::Task<bool> {
        throw std::runtime_error("table missing");
        // Never reached, but a co_return makes the lambda a coroutine, so the exception is held in
        // its task and not thrown by the call itself.
        co_return false;
    }});
    EXPECT_THROW(await(failing.hasAnyProgress()), std::runtime_error);
}

TEST_F(ProgressWritesTest, SeveralCurrentCoursesAreReportedAndRepairedKeepingTheFirst)
{
    // Both courses are inserted with the current flag set, a state in which the repository has to
    // choose one.
    db.run([](SqlExecutor &e) {
        for (const char *id : {"a", "b"})
            e.execute(QStringLiteral("INSERT INTO courses_table VALUES (?1, 'Курс', 'Раздел', 'f.bin', 1, 0, 0, 0, 1)"),
                      {QString::fromLatin1(id)});
    });
    QList<QVariantMap> reports;
    CourseUserDataRepositoryImpl current(db.database,
                                         [&](const std::exception &, QVariantMap context) { reports.append(context); });
    // Reading the default course is what finds the duplicates, reports them and starts the repair;
    // course a wins as the first.
    EXPECT_EQ(latest(current.defaultCourseId()), CourseId{QStringLiteral("a")});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][QStringLiteral("duplicate_current_courses")].toMap()[QStringLiteral("count")].toInt(), 2);
    // The repair runs detached; wait until only one course is current.
    for (int i = 0; i < 100 && db.count(QStringLiteral("SELECT COUNT(*) FROM courses_table WHERE is_current = 1")) != 1;
         ++i)
        QCoreApplication::processEvents();
    // The wait above gives up after 100 rounds, so a repair that never happens fails here and does
    // not hang the test.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM courses_table WHERE is_current = 1")), 1);

    // No row matches this id, yet the old course still loses its flag, so no course is current
    // afterwards.
    await(current.updateDefaultCourseId(CourseId{QStringLiteral("missing")}));
    EXPECT_EQ(latest(current.defaultCourseId()), std::nullopt);
}

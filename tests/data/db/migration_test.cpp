/*
 * Builds database files as versions 1 to 5 had them, opens them with today's VelmoraDatabase and
 * checks what the migration made of each row. The old files are written through RawSqlcipher with
 * plain SQL, so the code under test has no part in creating the tables. Step N takes a file from
 * version N - 1 to N, and a parameterized test starts from each version to cover the steps after
 * it. Two further tests check that a failing step undoes the ones before it and that an unknown
 * version is refused.
 */
#include "data/db/schema/blob_converters.h"
#include "data/db/schema/content_rows.h"
#include "data/db/schema/multi_case_converters.h"
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/db/sqlite/database_error.h"
#include "database_fixture.h"
#include "expected_schema.h"
#include "raw_sqlcipher.h"

#include <QDateTime>

using namespace tavrimo;
using testing_support::await;
using testing_support::kTestPassphrase;
using testing_support::RawSqlcipher;

namespace {

// The only course in the old files; every content and progress row refers to it.
const CourseId migratedCourse{QStringLiteral("c1")};

// Writes bytes as an SQL blob literal: 0a03 becomes x'0a03', and no bytes become x'', which is an
// empty blob and not NULL.
std::string hex(const QByteArray &bytes)
{
    return "x'" + bytes.toHex().toStdString() + "'";
}

// The schema of an earlier version, written out as that version had it.
std::string historicalSchema(int version)
{
    // Added to course_id in the content tables that belong to a course. The progress tables and
    // the clinical-case info and version tables are created without it.
    const std::string fk = " REFERENCES courses_table (id) ON UPDATE CASCADE ON DELETE CASCADE";
    // A boolean column: flag("is_dirty", "1") gives "is_dirty" INTEGER NOT NULL DEFAULT 1 CHECK
    // ("is_dirty" IN (0, 1)). Without a second argument there is no default.
    auto flag = [](const std::string &name, const std::string &defaultValue = "") {
        return "\"" + name + "\" INTEGER NOT NULL" + (defaultValue.empty() ? "" : " DEFAULT " + defaultValue)
            + " CHECK (\"" + name + "\" IN (0, 1))";
    };
    // From version 4 on, the progress tables begin with these two columns. The INSERT statements
    // name no columns, so rows for those versions must start with a time and a dirty flag.
    const std::string sync = version >= 4 ? "\"updated_at_ms\" INTEGER NOT NULL, " + flag("is_dirty", "1") + ", " : "";
    std::string sql;
    // The diagnosis column exists from version 2 on, at the end of the row.
    sql += "CREATE TABLE multi_case_info_table (multi_case_id TEXT NOT NULL, course_id TEXT NOT NULL, number INTEGER "
           "NOT NULL, "
           "description BLOB NOT NULL, questions BLOB NOT NULL"
        + std::string(version >= 2 ? ", diagnosis TEXT NULL" : "") + ", PRIMARY KEY (multi_case_id, course_id));";
    sql += "CREATE TABLE multi_case_version_table (course_id TEXT NOT NULL, version INTEGER NOT NULL, PRIMARY KEY "
           "(course_id));";
    // Only version 1 has complexity, between course_id and medal, so its rows take five values and
    // those of versions 2 and 3 take four.
    sql += "CREATE TABLE multi_case_user_progress_table (" + sync
        + "multi_case_id TEXT NOT NULL, course_id TEXT NOT NULL, " + (version == 1 ? "complexity TEXT NOT NULL, " : "")
        + "medal TEXT NOT NULL, best_exam_result BLOB NULL, PRIMARY KEY (multi_case_id, course_id));";
    // Has no is_practice_available column; step 6 adds it, and the test of a failing step relies
    // on that.
    sql += "CREATE TABLE courses_table (id TEXT NOT NULL, name TEXT NOT NULL, section_name TEXT NOT NULL, file_name "
           "TEXT NOT NULL, "
           "version INTEGER NOT NULL, generated_date INTEGER NOT NULL, "
        + flag("is_multi_cases_available") + ", " + flag("is_current") + ", PRIMARY KEY (id));";
    // Version 2 brings the topics and the favourite cases. Before version 4 a case is a favourite
    // because its row exists; after that, is_favorite says so.
    if (version >= 2) {
        sql += "CREATE TABLE multi_cases_topics_table (id INTEGER NOT NULL, course_id TEXT NOT NULL" + fk
            + ", topic_name TEXT NOT NULL, topic_subname TEXT NULL, multi_cases_ids BLOB NOT NULL, PRIMARY KEY (id, "
              "course_id));";
        sql += "CREATE TABLE multi_cases_favorites_table (" + sync
            + "multi_case_id TEXT NOT NULL, course_id TEXT NOT NULL" + (version >= 4 ? ", " + flag("is_favorite") : "")
            + ", PRIMARY KEY (multi_case_id, course_id));";
    }
    // Version 3 takes is_section into the primary key, so a section and another pack may share an
    // id. Before that, pack 2 of a course can have only one row.
    sql += "CREATE TABLE questions_pack_user_progress_table (" + sync
        + "pack_id INTEGER NOT NULL, course_id TEXT NOT NULL, " + flag("is_section") + ", best_result INTEGER NULL, "
        + flag("is_completed", "0")
        + (version >= 3 ? ", PRIMARY KEY (pack_id, course_id, is_section));" : ", PRIMARY KEY (pack_id, course_id));");
    // The old table has no is_favorite column: the single flag in a row of versions 1 to 3 is
    // is_learned.
    sql += "CREATE TABLE favorites_table (" + sync + "question_id INTEGER NOT NULL, course_id TEXT NOT NULL, "
        + (version >= 4 ? flag("is_favorite") + ", " : "") + flag("is_learned")
        + ", PRIMARY KEY (question_id, course_id));";
    // Up to version 3 the row itself stands for the mistake. From version 4 on, a row can stay
    // with have_mistake 0 and keeps a count.
    sql += "CREATE TABLE mistakes_table (" + sync + "question_id INTEGER NOT NULL, course_id TEXT NOT NULL"
        + (version >= 4 ? ", " + flag("have_mistake", "1") + ", mistake_count INTEGER NOT NULL DEFAULT 0" : "")
        + ", PRIMARY KEY (question_id, course_id));";
    sql += "CREATE TABLE questions_frequencies_table (" + sync
        + "question_id INTEGER NOT NULL, course_id TEXT NOT NULL, drops_count INTEGER NOT NULL, PRIMARY KEY "
          "(question_id, course_id));";
    sql += "CREATE TABLE questions_table (id INTEGER NOT NULL, course_id TEXT NOT NULL" + fk
        + ", number INTEGER NOT NULL, question_text TEXT NOT NULL, answers BLOB NOT NULL, image_ref TEXT NULL, "
        + flag("deleted", "0") + ", PRIMARY KEY (id, course_id));";
    sql += "CREATE TABLE sectioned_packs_table (id INTEGER NOT NULL, course_id TEXT NOT NULL" + fk
        + ", section_name TEXT NOT NULL, section_subname TEXT NULL, question_ids BLOB NOT NULL, PRIMARY KEY (id, "
          "course_id));";
    sql += "CREATE TABLE range_packs_table (id INTEGER NOT NULL, course_id TEXT NOT NULL" + fk
        + ", start_range INTEGER NOT NULL, end_range INTEGER NOT NULL, question_ids BLOB NOT NULL, PRIMARY KEY (id, "
          "course_id));";
    // user_version is what the database reads to choose its first step, so it has to match the
    // tables created above.
    return sql + "PRAGMA user_version = " + std::to_string(version) + ";";
}

// These values are used twice: encoded into the old rows and, as they stand, in the expected rows.
const std::vector<QuestionAnswer> kAnswers{{1, QStringLiteral("Да"), true}, {2, QStringLiteral("Нет"), false}};
const MultiCaseDescription kDescription{QStringLiteral("Ситуация"), QStringLiteral("Жалобы"), {}, {}, {}, {}};
const std::vector<MultiCaseQuestion> kCaseQuestions{
    {1, QStringLiteral("?"), {}, {}, MultiCaseQuestionType::survey, std::nullopt}};
const MultiCaseExamResult kResult{4, 5};

// Content rows every version has, in the shapes all versions share.
std::string contentRows(int version)
{
    // The values follow the column order of historicalSchema, so a change there has to be repeated
    // here.
    std::string sql = "INSERT INTO courses_table VALUES ('c1', 'Терапия', 'Врачи', 'c1.bin', 12, 1700000000000, 1, 1);";
    sql += "INSERT INTO questions_table VALUES (1, 'c1', 10, 'Вопрос', "
        + hex(QuestionAnswersConverter::toSql(kAnswers)) + ", 'https://img/1.jpg', 0);";
    // A question at the edges: no answers as an empty blob, no image as NULL, and marked as
    // deleted.
    sql += "INSERT INTO questions_table VALUES (2, 'c1', 11, 'Без картинки', x'', NULL, 1);";
    // The ids are stored as 2, 1 on purpose, so that a migration that sorted them would be
    // noticed.
    sql += "INSERT INTO sectioned_packs_table VALUES (3, 'c1', 'Тема', NULL, " + hex(IntArrayConverter::toSql({2, 1}))
        + ");";
    sql += "INSERT INTO range_packs_table VALUES (1, 'c1', 1, 2, " + hex(IntArrayConverter::toSql({1, 2})) + ");";
    sql += "INSERT INTO multi_case_version_table VALUES ('c1', 7);";
    const std::string description = hex(MultiCaseDescriptionConverter::toSql(kDescription));
    const std::string questions = hex(MultiCaseQuestionsConverter::toSql(kCaseQuestions));
    sql += "INSERT INTO multi_case_info_table VALUES ('m1', 'c1', 1, " + description + ", " + questions
        + (version >= 2 ? ", 'Диагноз'" : "") + ");";
    // Version 1 has no topics table, and inserting into it would fail.
    if (version >= 2)
        sql += "INSERT INTO multi_cases_topics_table VALUES (1, 'c1', 'Кардиология', NULL, "
            + hex(StringArrayConverter::toSql({QStringLiteral("m1")})) + ");";
    return sql;
}

class MigrationTest : public testing_support::DatabaseFixture {
protected:
    // Creates the old file before the database is opened. The progress SQL runs last, so a test
    // can also use it to alter a table or to overwrite user_version.
    void build(int version, const std::string &progressRows)
    {
        // Uses the fixture's path and passphrase, because open() later reads this same file.
        RawSqlcipher raw(rawPath(), kTestPassphrase.toStdString());
        raw.exec(historicalSchema(version));
        raw.exec(contentRows(version));
        raw.exec(progressRows);
    }

    // Opens (and so migrates) the file; returns the time window in which the steps ran.
    std::pair<std::int64_t, std::int64_t> migrate()
    {
        const std::int64_t before = QDateTime::currentMSecsSinceEpoch();
        open();
        // Once this query has answered, the steps are done, so the second time is taken after
        // them. A failed migration leaves this method as an exception.
        await(db().getQuestionsCount(migratedCourse));
        return {before, QDateTime::currentMSecsSinceEpoch()};
    }

    // Reads a whole table as rows of today's type. The order has to be given, because the results
    // are compared as lists and SQL promises no order without it.
    template <typename Row>
    std::vector<Row> all(const char *orderBy)
    {
        // The table name comes from the row type, so the type alone chooses what is read.
        const QString sql =
            QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(Row::table().name, QString::fromLatin1(orderBy));
        return run([sql](SqlExecutor &e) { return e.selectRows<Row>(sql); });
    }

    // The content rows survive every migration unchanged; courses read as having no practice.
    void expectContent(int version)
    {
        const auto courses = all<CoursesTableData>("id");
        // Of the three flags at the end, the middle one is the practice flag that the old row did
        // not have; it must read as false.
        EXPECT_EQ(courses,
                  (std::vector<CoursesTableData>{{migratedCourse, QStringLiteral("Терапия"), QStringLiteral("Врачи"),
                                                  QStringLiteral("c1.bin"), 12, 1700000000000, true, false, true}}));
        EXPECT_EQ(
            all<QuestionsTableData>("id"),
            (std::vector<QuestionsTableData>{
                {1, migratedCourse, 10, QStringLiteral("Вопрос"), kAnswers, QStringLiteral("https://img/1.jpg"), false},
                {2, migratedCourse, 11, QStringLiteral("Без картинки"), {}, std::nullopt, true}}));
        EXPECT_EQ(
            all<SectionedPacksTableData>("id"),
            (std::vector<SectionedPacksTableData>{{3, migratedCourse, QStringLiteral("Тема"), std::nullopt, {2, 1}}}));
        EXPECT_EQ(all<RangePacksTableData>("id"),
                  (std::vector<RangePacksTableData>{{1, migratedCourse, 1, 2, {1, 2}}}));
        // Step 2 resets every stored clinical-case version.
        EXPECT_EQ(all<MultiCaseVersionTableData>("course_id"),
                  (std::vector<MultiCaseVersionTableData>{{migratedCourse, version == 1 ? 0 : 7}}));
        // In a file of version 1 the diagnosis column is added by the migration, so the old row
        // has no value in it.
        EXPECT_EQ(all<MultiCaseInfoTableData>("multi_case_id"),
                  (std::vector<MultiCaseInfoTableData>{
                      {QStringLiteral("m1"), migratedCourse, 1, kDescription, kCaseQuestions,
                       version >= 2 ? std::optional(QStringLiteral("Диагноз")) : std::nullopt}}));
        const std::vector<MultiCasesTopicsTableData> topics{
            {1, migratedCourse, QStringLiteral("Кардиология"), std::nullopt, {QStringLiteral("m1")}}};
        // For version 1 the topics table is created by the migration and must be empty; later
        // versions keep their row.
        EXPECT_EQ(all<MultiCasesTopicsTableData>("id"),
                  version >= 2 ? topics : std::vector<MultiCasesTopicsTableData>{});
        EXPECT_TRUE(all<PracticeStationProgressTableData>("station_id").empty());
        EXPECT_TRUE(all<PracticeQuestionFrequenciesTableData>("question_id").empty());
        // The schema check opens the file by its path, so the database is closed first. This makes
        // expectContent the last call of a test: db() is not usable after it.
        close();
        // The flag allows another column order in courses_table, since a column added to an
        // existing table goes to its end.
        expectTodaysSchema(rawPath(), true);
    }
};

// Rows of versions 1 to 3 in the unsynced progress shapes.
std::string unsyncedProgress(int version)
{
    // The pack rows hold pack, course, is_section, best result and is_completed: pack 1 is
    // completed without a result, section 2 has 70 and is not completed.
    std::string sql = "INSERT INTO favorites_table VALUES (5, 'c1', 1);"
                      "INSERT INTO favorites_table VALUES (8, 'c1', 0);"
                      "INSERT INTO mistakes_table VALUES (6, 'c1');"
                      "INSERT INTO questions_frequencies_table VALUES (7, 'c1', 3);"
                      "INSERT INTO questions_pack_user_progress_table VALUES (1, 'c1', 0, NULL, 1);"
                      "INSERT INTO questions_pack_user_progress_table VALUES (2, 'c1', 1, 70, 0);";
    // A second row for pack 2, which only the version 3 key allows. It shows that the later steps
    // keep the two apart.
    if (version >= 3)
        sql += "INSERT INTO questions_pack_user_progress_table VALUES (2, 'c1', 0, 40, 1);";
    // Left out for version 1, which has no table of favourite cases and whose progress rows need a
    // complexity; the test adds those itself.
    if (version >= 2)
        sql += "INSERT INTO multi_cases_favorites_table VALUES ('m9', 'c1');"
               "INSERT INTO multi_case_user_progress_table VALUES ('m2', 'c1', 'silver', "
            + hex(MultiCaseExamResultConverter::toSql(kResult)) + ");";
    return sql;
}

} // namespace

// Step 4 marks every progress row dirty with one time taken during the migration.
class FromUnsyncedVersion : public MigrationTest, public ::testing::WithParamInterface<int> {};

TEST_P(FromUnsyncedVersion, EveryRowArrivesInTodaysShape)
{
    const int version = GetParam();
    std::string progress = unsyncedProgress(version);
    if (version == 1) {
        // complexity 'hard'/'medium' becomes a favourite; progress with no medal and no result goes.
        const std::string result = hex(MultiCaseExamResultConverter::toSql(kResult));
        // Four cases for the split: m1 leaves only a favourite, m2 a favourite and its progress,
        // m3 nothing at all, and m4 only its progress because of the gold medal.
        progress += "INSERT INTO multi_case_user_progress_table VALUES ('m1', 'c1', 'hard', 'none', NULL);"
                    "INSERT INTO multi_case_user_progress_table VALUES ('m2', 'c1', 'medium', 'silver', "
            + result
            + ");"
              "INSERT INTO multi_case_user_progress_table VALUES ('m3', 'c1', 'low', 'none', NULL);"
              "INSERT INTO multi_case_user_progress_table VALUES ('m4', 'c1', 'none', 'gold', NULL);";
    }
    build(version, progress);
    const auto [from, to] = migrate();

    const auto favourites = all<FavoritesTableData>("question_id");
    ASSERT_EQ(favourites.size(), 2u);
    // The time is taken from one row and then expected in all the others, so a step that read the
    // clock for each row could fail here. The two checks below place it within the migration.
    const std::int64_t now = favourites[0].updatedAtMs;
    EXPECT_GE(now, from);
    EXPECT_LE(now, to);
    EXPECT_EQ(favourites,
              (std::vector<FavoritesTableData>{{now, true, 5, migratedCourse, true, true},
                                               {now, true, 8, migratedCourse, true, false}}));
    // An old mistake row carried no count; it arrives as a present mistake counted once.
    EXPECT_EQ(all<MistakesTableData>("question_id"),
              (std::vector<MistakesTableData>{{now, true, 6, migratedCourse, true, 1}}));
    EXPECT_EQ(all<QuestionsFrequenciesTableData>("question_id"),
              (std::vector<QuestionsFrequenciesTableData>{{now, true, 7, migratedCourse, 3}}));
    // Built in the order of the query, by pack and then by is_section, so the row that only
    // version 3 has goes between the other two.
    std::vector<QuestionsPackUserProgressTableData> packs{{now, true, 1, migratedCourse, false, std::nullopt, true}};
    if (version >= 3)
        packs.push_back({now, true, 2, migratedCourse, false, 40, true});
    packs.push_back({now, true, 2, migratedCourse, true, 70, false});
    EXPECT_EQ(all<QuestionsPackUserProgressTableData>("pack_id, is_section"), packs);

    std::vector<MultiCasesFavoritesTableData> caseFavourites;
    // Case m2 ends up the same from every version, although version 1 stored it in another shape.
    std::vector<MultiCaseUserProgressTableData> caseProgress{
        {now, true, QStringLiteral("m2"), migratedCourse, MultiCaseMedal::silver, kResult}};
    // Version 1 favourites come from complexity, so m1 and m2 are expected. Later versions had the
    // single row m9, whose presence becomes is_favorite 1.
    if (version == 1) {
        caseFavourites = {{now, true, QStringLiteral("m1"), migratedCourse, true},
                          {now, true, QStringLiteral("m2"), migratedCourse, true}};
        caseProgress.push_back({now, true, QStringLiteral("m4"), migratedCourse, MultiCaseMedal::gold, std::nullopt});
    } else {
        caseFavourites = {{now, true, QStringLiteral("m9"), migratedCourse, true}};
    }
    EXPECT_EQ(all<MultiCasesFavoritesTableData>("multi_case_id"), caseFavourites);
    EXPECT_EQ(all<MultiCaseUserProgressTableData>("multi_case_id"), caseProgress);
    // Comes last, because it closes the database.
    expectContent(version);
}

// Versions before step 4, so each run passes through the step that adds the sync columns.
INSTANTIATE_TEST_SUITE_P(Versions, FromUnsyncedVersion, ::testing::Values(1, 2, 3));

// Synced rows of versions 4 and 5 keep their markers; only step 5 touches cleared, synced mistakes.
class FromSyncedVersion : public MigrationTest, public ::testing::WithParamInterface<int> {};

TEST_P(FromSyncedVersion, RowsKeepTheirSyncMarkers)
{
    const int version = GetParam();
    // Each row has its own time, from 11 to 18, so a marker that was changed or moved to another
    // row is visible. The three mistakes differ in what step 5 looks at: 12 is cleared and synced,
    // 13 cleared but dirty, 14 synced but still a mistake.
    build(version,
          "INSERT INTO favorites_table VALUES (11, 0, 5, 'c1', 0, 1);"
          "INSERT INTO mistakes_table VALUES (12, 0, 6, 'c1', 0, 2);"
          "INSERT INTO mistakes_table VALUES (13, 1, 7, 'c1', 0, 1);"
          "INSERT INTO mistakes_table VALUES (14, 0, 8, 'c1', 1, 3);"
          "INSERT INTO questions_frequencies_table VALUES (15, 0, 7, 'c1', 3);"
          "INSERT INTO questions_pack_user_progress_table VALUES (16, 1, 2, 'c1', 1, NULL, 0);"
          "INSERT INTO multi_cases_favorites_table VALUES (17, 0, 'm9', 'c1', 0);"
          "INSERT INTO multi_case_user_progress_table VALUES (18, 0, 'm2', 'c1', 'bronze', "
              + hex(MultiCaseExamResultConverter::toSql(kResult)) + ");");
    const auto [from, to] = migrate();

    EXPECT_EQ(all<FavoritesTableData>("question_id"),
              (std::vector<FavoritesTableData>{{11, false, 5, migratedCourse, false, true}}));
    const auto mistakes = all<MistakesTableData>("question_id");
    // Stops before the rows are indexed; cleared mistakes must be kept, so all three are expected.
    ASSERT_EQ(mistakes.size(), 3u);
    // Only a version 4 file passes through step 5, which makes the cleared, synced row dirty with
    // a new time. A version 5 file is already past that step, so its row stays as it was.
    if (version == 4) {
        EXPECT_TRUE(mistakes[0].isDirty);
        EXPECT_GE(mistakes[0].updatedAtMs, from);
        EXPECT_LE(mistakes[0].updatedAtMs, to);
    } else {
        EXPECT_EQ(mistakes[0], (MistakesTableData{12, false, 6, migratedCourse, false, 2}));
    }
    // Neither of these meets both conditions of step 5, so they are equal for both starting
    // versions.
    EXPECT_EQ(mistakes[1], (MistakesTableData{13, true, 7, migratedCourse, false, 1}));
    EXPECT_EQ(mistakes[2], (MistakesTableData{14, false, 8, migratedCourse, true, 3}));
    EXPECT_EQ(all<QuestionsFrequenciesTableData>("question_id"),
              (std::vector<QuestionsFrequenciesTableData>{{15, false, 7, migratedCourse, 3}}));
    EXPECT_EQ(
        all<QuestionsPackUserProgressTableData>("pack_id"),
        (std::vector<QuestionsPackUserProgressTableData>{{16, true, 2, migratedCourse, true, std::nullopt, false}}));
    EXPECT_EQ(all<MultiCasesFavoritesTableData>("multi_case_id"),
              (std::vector<MultiCasesFavoritesTableData>{{17, false, QStringLiteral("m9"), migratedCourse, false}}));
    EXPECT_EQ(all<MultiCaseUserProgressTableData>("multi_case_id"),
              (std::vector<MultiCaseUserProgressTableData>{
                  {18, false, QStringLiteral("m2"), migratedCourse, MultiCaseMedal::bronze, kResult}}));
    expectContent(version);
}

// Versions that already have the sync columns; 4 still runs step 5, and 5 starts after it.
INSTANTIATE_TEST_SUITE_P(Versions, FromSyncedVersion, ::testing::Values(4, 5));

TEST_F(MigrationTest, FailingLaterStepLeavesTheFileAtItsVersionWithItsData)
{
    // A column that step 6 will try to add already exists: steps 4 and 5 must be undone too.
    build(3, unsyncedProgress(3) + "ALTER TABLE courses_table ADD COLUMN is_practice_available INTEGER;");
    EXPECT_THROW(migrate(), DatabaseError);
    // Releases the file before it is opened again through the raw connection.
    close();
    RawSqlcipher raw(rawPath(), kTestPassphrase.toStdString());
    // Still 3, and not 5: the steps that had succeeded are not kept on their own, so the next
    // start begins again from the same state.
    EXPECT_EQ(raw.scalar("PRAGMA user_version"), "3");
    // Three values in each row mean that the sync columns of step 4 are gone again, while the data
    // is still there.
    EXPECT_EQ(raw.rows("SELECT * FROM favorites_table ORDER BY question_id"),
              (std::vector<std::vector<std::string>>{{"5", "c1", "1"}, {"8", "c1", "0"}}));
    // No table of the practice feature is left behind either.
    EXPECT_EQ(raw.scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE 'practice%'"), "0");
}

TEST_F(MigrationTest, NegativeVersionHasNoStep)
{
    // Runs after the schema has set version 2 and overwrites it, so the tables are sound and only
    // the number is unknown.
    build(2, "PRAGMA user_version = -1;");
    try {
        migrate();
        FAIL() << "an unknown version was migrated";
    } catch (const std::invalid_argument &e) {
        // The error is a std::invalid_argument naming the version found, so it can be told apart
        // from an SQL failure in a step.
        EXPECT_STREQ(e.what(), "Unknown migration from -1");
    }
}

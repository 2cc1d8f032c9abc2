/*
 * Checks the mapping between row structs and stored columns on a real database file: values
 * survive a write and a read, omitted fields take the column defaults, and constraint violations
 * surface as exceptions. The fixture opens the database and inserts course c1 before each test,
 * because tables that reference courses_table need that parent row. Reads and writes go through
 * run with an SqlExecutor. Where the stored form matters, a test closes the database first and
 * then looks at the file with RawSqlcipher.
 */
#include "data/db/schema/content_rows.h"
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/db/schema/velmora_schema.h"
#include "data/db/sqlite/database_error.h"
#include "database_fixture.h"
#include "raw_sqlcipher.h"

using namespace tavrimo;
using testing_support::await;
using testing_support::course;
using testing_support::kTestPassphrase;
using testing_support::RawSqlcipher;

namespace {

class RowsTest : public testing_support::DatabaseFixture {
protected:
    void SetUp() override
    {
        open();
        insertCourse(QStringLiteral("c1"));
    }

    // Writes whole rows and reads the table back through its row mapping.
    template <typename Row>
    std::vector<Row> roundTrip(const std::vector<Row> &rows)
    {
        // The job holds its own copy of the rows, so it does not depend on the caller's reference.
        // Plain inserts are used, so a row whose key is already present makes the call throw.
        return run([rows](SqlExecutor &e) {
            for (const Row &row : rows)
                e.insert(Row::table(), row.toColumns());
            // This reads the whole table, not just the rows written above, so earlier rows come
            // back too. Ordering by rowid returns them in insertion order, which is what lets
            // callers compare against their input vector.
            return e.selectRows<Row>(QStringLiteral("SELECT * FROM ") + Row::table().name
                                     + QStringLiteral(" ORDER BY rowid"));
        });
    }

    std::string rawScalar(const std::string &sql)
    {
        // The database is closed before a second connection opens the file. A test therefore calls
        // this after its last use of run.
        close();
        RawSqlcipher raw(rawPath(), kTestPassphrase.toStdString());
        return raw.scalar(sql);
    }
};

// The same id that SetUp inserts, so rows built with it satisfy the foreign key. Being at
// namespace scope, it can be used in the capture-less lambdas below.
const CourseId rowsCourse{QStringLiteral("c1")};

} // namespace

TEST_F(RowsTest, EveryTableStoresAndReadsBackWholeRows)
{
    // The result starts with c1, which SetUp has already stored, followed by the c2 written here.
    EXPECT_EQ(roundTrip<CoursesTableData>({course(QStringLiteral("c2"), true)}),
              (std::vector{course(rowsCourse.id), course(QStringLiteral("c2"), true)}));
    // The two rows cover both forms of each flexible field: answers filled and empty, image
    // present and absent, deleted false and true. The Cyrillic text also has to come back
    // unchanged.
    const std::vector<QuestionsTableData> questions{
        {1,
         rowsCourse,
         10,
         QStringLiteral("Вопрос"),
         {{1, QStringLiteral("А"), true}, {2, QStringLiteral("Б"), false}},
         QStringLiteral("https://img/1.jpg"),
         false},
        {2, rowsCourse, 11, QStringLiteral("Без картинки"), {}, std::nullopt, true}};
    EXPECT_EQ(roundTrip(questions), questions);
    // The list {2, 1} is deliberately out of numeric order: it must come back as written, not
    // sorted.
    const std::vector<SectionedPacksTableData> sections{
        {1, rowsCourse, QStringLiteral("Тема"), QStringLiteral("Подтема"), {2, 1}},
        {2, rowsCourse, QStringLiteral("Пустая"), std::nullopt, {}}};
    EXPECT_EQ(roundTrip(sections), sections);
    // The second range, 101 to 101, has an empty id list: the number of ids is independent of the
    // width of the range.
    const std::vector<RangePacksTableData> ranges{{1, rowsCourse, 1, 100, {5, 6, 7}}, {2, rowsCourse, 101, 101, {}}};
    EXPECT_EQ(roundTrip(ranges), ranges);

    // The first case fills the nested description and question list, including empty lists and an
    // absent value inside them; the second leaves them at their defaults and has no diagnosis.
    const std::vector<MultiCaseInfoTableData> cases{
        {QStringLiteral("m1"),
         rowsCourse,
         1,
         {QStringLiteral("s"), QStringLiteral("c"), QStringLiteral("l"), QStringLiteral("d"), QStringLiteral("st"), {}},
         {{1, QStringLiteral("q"), {}, {}, MultiCaseQuestionType::variation, std::nullopt}},
         QStringLiteral("Диагноз")},
        {QStringLiteral("m2"), rowsCourse, 2, {}, {}, std::nullopt}};
    EXPECT_EQ(roundTrip(cases), cases);
    EXPECT_EQ(roundTrip<MultiCaseVersionTableData>({{rowsCourse, 4}}),
              (std::vector<MultiCaseVersionTableData>{{rowsCourse, 4}}));
    const std::vector<MultiCasesTopicsTableData> topics{
        {1, rowsCourse, QStringLiteral("Тема"), std::nullopt, {}},
        {2, rowsCourse, QStringLiteral("Т2"), QStringLiteral("п"), {QStringLiteral("m1")}}};
    EXPECT_EQ(roundTrip(topics), topics);
    // An absent exam result has to stay distinct from a stored one such as {3, 4}, and the medal
    // none is a value of its own, as the column does not allow NULL.
    const std::vector<MultiCaseUserProgressTableData> progress{
        {5, false, QStringLiteral("m1"), rowsCourse, MultiCaseMedal::silver, MultiCaseExamResult{3, 4}},
        {6, true, QStringLiteral("m2"), rowsCourse, MultiCaseMedal::none, std::nullopt}};
    EXPECT_EQ(roundTrip(progress), progress);
    EXPECT_EQ(roundTrip<MultiCasesFavoritesTableData>({{7, false, QStringLiteral("m1"), rowsCourse, true}}).size(), 1u);
    // Both rows have pack 5 in course c1 and differ in is_section, the third column of the primary
    // key. Without it in the key, the second insert would fail.
    const std::vector<QuestionsPackUserProgressTableData> packs{{1, true, 5, rowsCourse, true, 80, true},
                                                                {2, false, 5, rowsCourse, false, std::nullopt, false}};
    EXPECT_EQ(roundTrip(packs), packs); // a section and a block with the same id coexist
    EXPECT_EQ(roundTrip<FavoritesTableData>({{1, true, 3, rowsCourse, true, false}}),
              (std::vector<FavoritesTableData>{{1, true, 3, rowsCourse, true, false}}));
    EXPECT_EQ(roundTrip<MistakesTableData>({{1, false, 3, rowsCourse, false, 4}}),
              (std::vector<MistakesTableData>{{1, false, 3, rowsCourse, false, 4}}));
    EXPECT_EQ(roundTrip<QuestionsFrequenciesTableData>({{1, true, 3, rowsCourse, 9}}),
              (std::vector<QuestionsFrequenciesTableData>{{1, true, 3, rowsCourse, 9}}));
    EXPECT_EQ(roundTrip<PracticeStationProgressTableData>({{1, true, rowsCourse, 2, true}}),
              (std::vector<PracticeStationProgressTableData>{{1, true, rowsCourse, 2, true}}));
    EXPECT_EQ(roundTrip<PracticeQuestionFrequenciesTableData>({{1, false, 8, rowsCourse, 2}}),
              (std::vector<PracticeQuestionFrequenciesTableData>{{1, false, 8, rowsCourse, 2}}));
}

TEST_F(RowsTest, EmptyListsAreZeroLengthBlobsNeverNull)
{
    roundTrip<RangePacksTableData>({{1, rowsCourse, 1, 1, {}}});
    // Both halves are needed: an empty text would give "text:0", and a NULL would turn the whole
    // concatenation into NULL, because length(NULL) is NULL and || passes it on.
    EXPECT_EQ(rawScalar("SELECT typeof(question_ids) || ':' || length(question_ids) FROM range_packs_table"), "blob:0");
}

TEST_F(RowsTest, NullImageReferenceIsStoredAsNull)
{
    roundTrip<QuestionsTableData>({{1, rowsCourse, 1, QStringLiteral("q"), {}, std::nullopt, false}});
    // typeof gives the lower-case text 'null' for a NULL value, so an empty string, which would
    // give 'text', cannot pass.
    EXPECT_EQ(rawScalar("SELECT typeof(image_ref) FROM questions_table"), "null");
}

TEST_F(RowsTest, PartialRowsGetTheColumnDefaults)
{
    // A companion field left as nullopt is omitted from the insert, so the engine fills in the
    // column's default. Sending NULL instead would break the NOT NULL columns.
    const auto stored = run([](SqlExecutor &e) {
        MistakesTableCompanion mistake{1, std::nullopt, 3, rowsCourse, std::nullopt, std::nullopt};
        e.insert(mistake.table(), mistake.toColumns());
        // The last two fields behave differently when omitted: best_result is nullable without a
        // default and stays NULL, while is_completed falls back to 0.
        QuestionsPackUserProgressTableCompanion pack{1, std::nullopt, 4, rowsCourse, false, std::nullopt, std::nullopt};
        e.insert(pack.table(), pack.toColumns());
        PracticeStationProgressTableCompanion station{1, std::nullopt, rowsCourse, 2, std::nullopt};
        e.insert(station.table(), station.toColumns());
        // Only the eighth field, is_practice_available, is omitted. Every other column of
        // courses_table is required and has no default, so it must be given.
        CoursesTableCompanion noPractice{CourseId{QStringLiteral("c3")},
                                         QStringLiteral("n"),
                                         QStringLiteral("s"),
                                         QStringLiteral("f"),
                                         1,
                                         2,
                                         false,
                                         std::nullopt,
                                         false};
        e.insert(noPractice.table(), noPractice.toColumns());
        // The course needs the WHERE clause because c1 from SetUp is in the same table; the other
        // three tables hold just the row inserted above.
        return std::tuple(
            e.selectRows<MistakesTableData>(QStringLiteral("SELECT * FROM mistakes_table")).at(0),
            e.selectRows<QuestionsPackUserProgressTableData>(
                 QStringLiteral("SELECT * FROM questions_pack_user_progress_table"))
                .at(0),
            e.selectRows<PracticeStationProgressTableData>(
                 QStringLiteral("SELECT * FROM practice_station_progress_table"))
                .at(0),
            e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table WHERE id = 'c3'")).at(0));
    });
    // The omitted is_dirty and have_mistake both default to 1 and mistake_count to 0, hence true,
    // true and 0.
    EXPECT_EQ(std::get<0>(stored), (MistakesTableData{1, true, 3, rowsCourse, true, 0}));
    EXPECT_EQ(std::get<1>(stored),
              (QuestionsPackUserProgressTableData{1, true, 4, rowsCourse, false, std::nullopt, false}));
    EXPECT_EQ(std::get<2>(stored), (PracticeStationProgressTableData{1, true, rowsCourse, 2, false}));
    EXPECT_FALSE(std::get<3>(stored).isPracticeAvailable);
}

TEST_F(RowsTest, UpsertUpdatesOnThePrimaryKey)
{
    const auto rows = run([](SqlExecutor &e) {
        // Both upserts use this one row: time 5, dirty 1, question 3, course c1, one drop.
        const QuestionsFrequenciesTableCompanion increment{std::int64_t(5), std::int64_t(1), std::int64_t(3),
                                                           rowsCourse.id, std::int64_t(1)};
        // These assignments run when the key (question_id, course_id) is already taken. The prefix
        // excluded names the row that could not be inserted, while the bare drops_count is the
        // value already stored.
        const ColumnMap onConflict{{"updated_at_ms", SqlExpression{QStringLiteral("excluded.updated_at_ms")}},
                                   {"is_dirty", std::int64_t(1)},
                                   {"drops_count", SqlExpression{QStringLiteral("drops_count + 1")}}};
        // The first call finds no row and inserts drops_count 1. The second hits the same key and
        // runs the conflict assignments, so 1 + 1 gives the expected 2, still in a single row.
        e.upsert(increment.table(), increment.toColumns(), onConflict);
        e.upsert(increment.table(), increment.toColumns(), onConflict);
        return e.selectRows<QuestionsFrequenciesTableData>(QStringLiteral("SELECT * FROM questions_frequencies_table"));
    });
    EXPECT_EQ(rows, (std::vector<QuestionsFrequenciesTableData>{{5, true, 3, rowsCourse, 2}}));
}

// One row goes into each table that carries a course id, so that after the delete a count of 0 or
// 1 shows whether the table follows the course.
TEST_F(RowsTest, RemovingACourseCascadesToItsContentOnly)
{
    roundTrip<QuestionsTableData>({{1, rowsCourse, 1, QStringLiteral("q"), {}, std::nullopt, false}});
    roundTrip<SectionedPacksTableData>({{1, rowsCourse, QStringLiteral("s"), std::nullopt, {1}}});
    roundTrip<RangePacksTableData>({{1, rowsCourse, 1, 1, {1}}});
    roundTrip<MultiCasesTopicsTableData>({{1, rowsCourse, QStringLiteral("t"), std::nullopt, {}}});
    roundTrip<MultiCaseInfoTableData>({{QStringLiteral("m1"), rowsCourse, 1, {}, {}, std::nullopt}});
    roundTrip<MultiCaseVersionTableData>({{rowsCourse, 1}});
    roundTrip<MultiCaseUserProgressTableData>(
        {{1, true, QStringLiteral("m1"), rowsCourse, MultiCaseMedal::gold, std::nullopt}});
    roundTrip<MultiCasesFavoritesTableData>({{1, true, QStringLiteral("m1"), rowsCourse, true}});
    roundTrip<FavoritesTableData>({{1, true, 1, rowsCourse, true, false}});
    roundTrip<MistakesTableData>({{1, true, 1, rowsCourse, true, 1}});
    roundTrip<QuestionsFrequenciesTableData>({{1, true, 1, rowsCourse, 1}});
    roundTrip<QuestionsPackUserProgressTableData>({{1, true, 1, rowsCourse, false, 50, true}});
    roundTrip<PracticeStationProgressTableData>({{1, true, rowsCourse, 1, true}});
    roundTrip<PracticeQuestionFrequenciesTableData>({{1, true, 1, rowsCourse, 1}});

    // SQLite carries out the cascade only on a connection with foreign keys enabled, so this also
    // depends on how the database layer sets up its connection.
    run([](SqlExecutor &e) { e.execute(QStringLiteral("DELETE FROM courses_table WHERE id = ?1"), {rowsCourse.id}); });
    close();
    RawSqlcipher raw(rawPath(), kTestPassphrase.toStdString());
    // These four tables declare a foreign key on course_id with ON DELETE CASCADE, so their rows
    // go with the course.
    for (const char *gone :
         {"questions_table", "sectioned_packs_table", "range_packs_table", "multi_cases_topics_table"})
        EXPECT_EQ(raw.scalar(std::string("SELECT count(*) FROM ") + gone), "0") << gone;
    // These ten hold a course id as a plain column without a reference. User progress, along with
    // the case texts and their version, therefore outlives the course row.
    for (const char *kept : {"multi_case_info_table", "multi_case_version_table", "multi_case_user_progress_table",
                             "multi_cases_favorites_table", "favorites_table", "mistakes_table",
                             "questions_frequencies_table", "questions_pack_user_progress_table",
                             "practice_station_progress_table", "practice_question_frequencies_table"})
        EXPECT_EQ(raw.scalar(std::string("SELECT count(*) FROM ") + kept), "1") << kept;
}

TEST_F(RowsTest, EngineConstraintsAndBadStoredValuesReachTheCaller)
{
    // A course id without a course row, a second row with the same key, a boolean that is not 0/1.
    EXPECT_THROW(roundTrip<QuestionsTableData>(
                     {{1, CourseId{QStringLiteral("nope")}, 1, QStringLiteral("q"), {}, std::nullopt, false}}),
                 DatabaseError);
    // SetUp has already stored c1, so the plain insert collides on the primary key.
    EXPECT_THROW(roundTrip<CoursesTableData>({course(rowsCourse.id)}), DatabaseError);
    // The statement reaches the column's CHECK (... IN (0, 1)) directly, without passing through a
    // row struct.
    EXPECT_THROW(run([](SqlExecutor &e) { e.execute(QStringLiteral("UPDATE courses_table SET is_current = 2")); }),
                 DatabaseError);
    // A medal text that names no medal fails the mapping, and with it the query.
    run([](SqlExecutor &e) {
        // The medal column has no CHECK, so the engine accepts this text, and the omitted is_dirty
        // takes its default. Raw SQL is used because the row struct could hold only a real medal.
        e.execute(QStringLiteral(
            "INSERT INTO multi_case_user_progress_table (updated_at_ms, multi_case_id, course_id, medal) "
            "VALUES (1, 'm', 'c1', 'platinum')"));
    });
    EXPECT_THROW(run([](SqlExecutor &e) {
                     return e.selectRows<MultiCaseUserProgressTableData>(
                         QStringLiteral("SELECT * FROM multi_case_user_progress_table"));
                 }),
                 DatabaseError);
    // Verification refuses before anything is written.
    EXPECT_THROW(run([](SqlExecutor &e) {
                     // The first nullopt, is_dirty, is acceptable because that column has a
                     // default. The last, is_learned, is required and has none, so it is what
                     // causes the refusal.
                     FavoritesTableCompanion noLearned{1, std::nullopt, 1, rowsCourse, true, std::nullopt};
                     e.insert(noLearned.table(), noLearned.toColumns());
                 }),
                 InvalidRowError);
}

TEST_F(RowsTest, PartialRowUpdatesOnlyItsColumnsAndReplaceOverwritesTheRow)
{
    const auto rows = run([](SqlExecutor &e) {
        // With a single field set, toColumns yields just is_current, so the update cannot
        // overwrite the other columns with default values.
        CoursesTableCompanion current;
        current.isCurrent = true;
        const int changed = e.update(current.table(), current.toColumns(), QStringLiteral("id = ?"), {rowsCourse.id});
        e.insert(MultiCaseVersionTableData::table(), MultiCaseVersionTableData{rowsCourse, 1}.toColumns());
        // The version table is keyed by course_id alone, so a plain insert would fail here.
        // Replacing removes the row with version 1 and leaves one row with version 2.
        e.insert(MultiCaseVersionTableData::table(), MultiCaseVersionTableData{rowsCourse, 2}.toColumns(),
                 InsertMode::insertOrReplace);
        return std::tuple(
            changed, e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table")),
            e.selectRows<MultiCaseVersionTableData>(QStringLiteral("SELECT * FROM multi_case_version_table")));
    });
    EXPECT_EQ(std::get<0>(rows), 1);
    // Equal to the row from SetUp apart from the current flag, which shows that the name, version
    // and other columns kept their values.
    EXPECT_EQ(std::get<1>(rows), (std::vector{course(rowsCourse.id, true)}));
    EXPECT_EQ(std::get<2>(rows), (std::vector<MultiCaseVersionTableData>{{rowsCourse, 2}}));
    // An update that would write NULL into a NOT NULL column is refused before reaching the engine.
    EXPECT_THROW(run([](SqlExecutor &e) {
                     e.update(tables::coursesTable(), {{QStringLiteral("name"), SqlValue{}}}, QString(), {});
                 }),
                 InvalidRowError);
}

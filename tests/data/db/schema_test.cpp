/*
 * Pins the database schema down from two sides: the file that the database layer creates is read
 * back through SQLite's own catalogue, and the table definitions in code are checked for their SQL
 * text and row verification. expectedSchema is the reference list; expectTodaysSchema compares a
 * closed file with it and has external linkage, so tests elsewhere can apply it to their own
 * files. A schema change has to be made in the definitions and in the list together, along with
 * the user_version checked there.
 */
#include "data/db/schema/content_rows.h"
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/db/schema/velmora_schema.h"
#include "database_fixture.h"
#include "expected_schema.h"
#include "raw_sqlcipher.h"

#include <QStringList>

using namespace tavrimo;
using testing_support::DatabaseFixture;
using testing_support::kTestPassphrase;
using testing_support::RawSqlcipher;

namespace {

struct ExpectedTable {
    const char *name;
    // "column:TYPE:notnull:default:pk position", in column order
    std::vector<std::string> columns;
    // Columns whose definition must restrict them to 0 and 1. SQLite has no boolean type, and
    // table_info does not report the restriction, so they are listed apart.
    std::vector<std::string> booleans;
    // When true, the table must have exactly one foreign key, from course_id to courses_table;
    // when false, it must have none.
    bool referencesCourses;
};

const std::vector<ExpectedTable> &expectedSchema()
{
    // The order of entries is the order in which tables are created, and the new-file test relies
    // on it. To read an entry: "is_dirty:INTEGER:1:1:0" is NOT NULL with default 1 and outside the
    // key, "diagnosis:TEXT:0::0" is nullable without a default, and "course_id:TEXT:1::2" is NOT
    // NULL and second in the primary key.
    static const std::vector<ExpectedTable> tables{
        {"multi_case_info_table",
         {"multi_case_id:TEXT:1::1", "course_id:TEXT:1::2", "number:INTEGER:1::0", "description:BLOB:1::0",
          "questions:BLOB:1::0", "diagnosis:TEXT:0::0"},
         {},
         false},
        {"multi_case_version_table", {"course_id:TEXT:1::1", "version:INTEGER:1::0"}, {}, false},
        {"multi_case_user_progress_table",
         {"updated_at_ms:INTEGER:1::0", "is_dirty:INTEGER:1:1:0", "multi_case_id:TEXT:1::1", "course_id:TEXT:1::2",
          "medal:TEXT:1::0", "best_exam_result:BLOB:0::0"},
         {"is_dirty"},
         false},
        {"courses_table",
         {"id:TEXT:1::1", "name:TEXT:1::0", "section_name:TEXT:1::0", "file_name:TEXT:1::0", "version:INTEGER:1::0",
          "generated_date:INTEGER:1::0", "is_multi_cases_available:INTEGER:1::0", "is_practice_available:INTEGER:1:0:0",
          "is_current:INTEGER:1::0"},
         {"is_multi_cases_available", "is_practice_available", "is_current"},
         false},
        {"multi_cases_topics_table",
         {"id:INTEGER:1::1", "course_id:TEXT:1::2", "topic_name:TEXT:1::0", "topic_subname:TEXT:0::0",
          "multi_cases_ids:BLOB:1::0"},
         {},
         true},
        {"multi_cases_favorites_table",
         {"updated_at_ms:INTEGER:1::0", "is_dirty:INTEGER:1:1:0", "multi_case_id:TEXT:1::1", "course_id:TEXT:1::2",
          "is_favorite:INTEGER:1::0"},
         {"is_dirty", "is_favorite"},
         false},
        {"questions_pack_user_progress_table",
         {"updated_at_ms:INTEGER:1::0", "is_dirty:INTEGER:1:1:0", "pack_id:INTEGER:1::1", "course_id:TEXT:1::2",
          "is_section:INTEGER:1::3", "best_result:INTEGER:0::0", "is_completed:INTEGER:1:0:0"},
         {"is_dirty", "is_section", "is_completed"},
         false},
        {"favorites_table",
         {"updated_at_ms:INTEGER:1::0", "is_dirty:INTEGER:1:1:0", "question_id:INTEGER:1::1", "course_id:TEXT:1::2",
          "is_favorite:INTEGER:1::0", "is_learned:INTEGER:1::0"},
         {"is_dirty", "is_favorite", "is_learned"},
         false},
        {"mistakes_table",
         {"updated_at_ms:INTEGER:1::0", "is_dirty:INTEGER:1:1:0", "question_id:INTEGER:1::1", "course_id:TEXT:1::2",
          "have_mistake:INTEGER:1:1:0", "mistake_count:INTEGER:1:0:0"},
         {"is_dirty", "have_mistake"},
         false},
        {"questions_frequencies_table",
         {"updated_at_ms:INTEGER:1::0", "is_dirty:INTEGER:1:1:0", "question_id:INTEGER:1::1", "course_id:TEXT:1::2",
          "drops_count:INTEGER:1::0"},
         {"is_dirty"},
         false},
        {"practice_station_progress_table",
         {"updated_at_ms:INTEGER:1::0", "is_dirty:INTEGER:1:1:0", "course_id:TEXT:1::1", "station_id:INTEGER:1::2",
          "is_done:INTEGER:1:0:0"},
         {"is_dirty", "is_done"},
         false},
        {"practice_question_frequencies_table",
         {"updated_at_ms:INTEGER:1::0", "is_dirty:INTEGER:1:1:0", "question_id:INTEGER:1::1", "course_id:TEXT:1::2",
          "drops_count:INTEGER:1::0"},
         {"is_dirty"},
         false},
        {"counted_quiz_answers_table",
         {"quiz_id:TEXT:1::1", "question_id:INTEGER:1::2", "answer_id:INTEGER:0::0"},
         {},
         false},
        {"questions_table",
         {"id:INTEGER:1::1", "course_id:TEXT:1::2", "number:INTEGER:1::0", "question_text:TEXT:1::0",
          "answers:BLOB:1::0", "image_ref:TEXT:0::0", "deleted:INTEGER:1:0:0"},
         {"deleted"},
         true},
        {"sectioned_packs_table",
         {"id:INTEGER:1::1", "course_id:TEXT:1::2", "section_name:TEXT:1::0", "section_subname:TEXT:0::0",
          "question_ids:BLOB:1::0"},
         {},
         true},
        {"range_packs_table",
         {"id:INTEGER:1::1", "course_id:TEXT:1::2", "start_range:INTEGER:1::0", "end_range:INTEGER:1::0",
          "question_ids:BLOB:1::0"},
         {},
         true},
    };
    return tables;
}

std::vector<std::string> describeColumns(RawSqlcipher &raw, const std::string &table, bool sorted)
{
    std::vector<std::string> columns;
    for (const auto &row : raw.rows("PRAGMA table_info(\"" + table + "\")"))
        columns.push_back(row[1] + ":" + row[2] + ":" + row[3] + ":" + (row[4] == "NULL" ? "" : row[4]) + ":" + row[5]);
    if (sorted)
        std::sort(columns.begin(), columns.end());
    return columns;
}

} // namespace

// Compares a file's schema with today's, column by column; a migrated file may order
// courses_table's columns differently, so that comparison can ignore order.
void expectTodaysSchema(const std::string &path, bool ignoreColumnOrder)
{
    // This is a second connection to the file, so callers close their own database first.
    RawSqlcipher raw(path, kTestPassphrase.toStdString());
    EXPECT_EQ(raw.scalar("PRAGMA user_version"), "7");
    std::vector<std::string> names;
    for (const auto &row : raw.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        names.push_back(row[0]);
    // The reference list is in creation order, whereas the query sorts by name, so the copy is
    // sorted as well. Both use plain byte order, which keeps the two lists comparable.
    std::vector<std::string> expectedNames;
    for (const auto &table : expectedSchema())
        expectedNames.push_back(table.name);
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(names, expectedNames);
    // No views, triggers or explicit indexes may exist. The indexes SQLite itself creates for
    // primary keys are named sqlite_autoindex... and are left out of the count.
    EXPECT_EQ(
        raw.scalar("SELECT count(*) FROM sqlite_master WHERE type <> 'table' AND name NOT LIKE 'sqlite_autoindex%'"),
        "0");

    for (const auto &table : expectedSchema()) {
        // Adds the table's name to each failure below, which would otherwise not say which pass of
        // the loop it came from.
        SCOPED_TRACE(table.name);
        auto expected = table.columns;
        if (ignoreColumnOrder)
            std::sort(expected.begin(), expected.end());
        // The flag sorts both sides alike, and does so for each table, not just courses_table. Key
        // positions are part of the text, so a changed primary key is still found when order is
        // ignored.
        EXPECT_EQ(describeColumns(raw, table.name, ignoreColumnOrder), expected);
        const std::string sql =
            raw.scalar(std::string("SELECT sql FROM sqlite_master WHERE name = '") + table.name + "'");
        // The check is searched for in the stored CREATE statement, so quoting and spacing must
        // match exactly what definitionSql writes.
        for (const std::string &flag : table.booleans)
            EXPECT_NE(sql.find("CHECK (\"" + flag + "\" IN (0, 1))"), std::string::npos) << flag;
        const auto keys = raw.rows(std::string("PRAGMA foreign_key_list(\"") + table.name + "\")");
        if (table.referencesCourses) {
            // An ASSERT rather than an EXPECT, because it leaves the function before keys[0] is
            // read from an empty result.
            ASSERT_EQ(keys.size(), 1u);
            // table, from, to, on_update, on_delete
            EXPECT_EQ(keys[0][2] + " " + keys[0][3] + " " + keys[0][4] + " " + keys[0][5] + " " + keys[0][6],
                      "courses_table course_id id CASCADE CASCADE");
        } else {
            EXPECT_TRUE(keys.empty());
        }
    }
}

using SchemaTest = DatabaseFixture;

TEST_F(SchemaTest, NewFileGetsSixteenTablesInCreationOrder)
{
    open();
    // The query can answer only once questions_table exists, so awaiting it guarantees that the
    // schema is in place before the file is closed.
    testing_support::await(db().getQuestionsCount(CourseId{QStringLiteral("c1")}));
    close();
    expectTodaysSchema(rawPath(), false);

    RawSqlcipher raw(rawPath(), kTestPassphrase.toStdString());
    std::vector<std::string> created;
    // Each new table gets a higher rowid in sqlite_master, so this order shows the order of
    // creation, which the name-sorted comparison above cannot see.
    for (const auto &row : raw.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"))
        created.push_back(row[0]);
    std::vector<std::string> expected;
    for (const auto &table : expectedSchema())
        expected.push_back(table.name);
    EXPECT_EQ(created, expected);
}

TEST(TableStatements, CreateStatementHasTheFixedForm)
{
    // The complete text is compared: quoted names, the reference placed within the column, and the
    // composite key at the end.
    EXPECT_EQ(
        tables::rangePacksTable().createSql(),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"range_packs_table\" (\"id\" INTEGER NOT NULL, "
                       "\"course_id\" TEXT NOT NULL REFERENCES courses_table (id) ON UPDATE CASCADE ON DELETE CASCADE, "
                       "\"start_range\" INTEGER NOT NULL, \"end_range\" INTEGER NOT NULL, "
                       "\"question_ids\" BLOB NOT NULL, PRIMARY KEY (\"id\", \"course_id\"));"));
    // A boolean becomes INTEGER with its default ahead of the CHECK. The default true is written
    // as 1.
    EXPECT_EQ(tables::mistakesTable().column(QStringLiteral("is_dirty"))->definitionSql(),
              QStringLiteral("\"is_dirty\" INTEGER NOT NULL DEFAULT 1 CHECK (\"is_dirty\" IN (0, 1))"));
}

TEST(RowVerification, InsertReportsEveryMissingRequiredColumn)
{
    CoursesTableCompanion onlyId;
    onlyId.id = CourseId{QStringLiteral("c1")};
    // The last argument selects the rules for an insert, where a column that is NOT NULL and has
    // no default must be present.
    const auto failures = verifyRow(CoursesTableCompanion::table(), onlyId.toColumns(), true);
    std::map<QString, QString> expected;
    // Of the nine columns, id is given and isPracticeAvailable has a default, which leaves these
    // seven. Failures are keyed by the camel-case field name, not by the column name.
    for (const char *field :
         {"name", "sectionName", "fileName", "version", "generatedDate", "isMultiCasesAvailable", "isCurrent"})
        expected.emplace(QString::fromLatin1(field), kRequiredFailure);
    EXPECT_EQ(failures, expected);
    // With false, the rules for an update apply: absent columns simply keep their stored value, so
    // the same partial row passes.
    EXPECT_TRUE(verifyRow(CoursesTableCompanion::table(), onlyId.toColumns(), false).empty());
}

TEST(RowVerification, NullInNotNullColumnIsRefusedAndConvertedColumnsAreSkipped)
{
    // Two columns hold an explicit NULL, and is_dirty and is_learned are absent altogether.
    const ColumnMap row{{"updated_at_ms", SqlValue{}},
                        {"course_id", SqlValue{}},
                        {"question_id", std::int64_t(1)},
                        {"is_favorite", std::int64_t(1)}};
    const auto failures = verifyRow(tables::favoritesTable(), row, true);
    // The NULL in course_id is not reported, although the column is NOT NULL: it is a converted
    // column, and verification passes over those. is_dirty is excused by its default, which leaves
    // one NULL and one missing column.
    const std::map<QString, QString> expected{{QStringLiteral("updatedAtMs"), kNotNullableFailure},
                                              {QStringLiteral("isLearned"), kRequiredFailure}};
    EXPECT_EQ(failures, expected);

    MultiCasesFavoritesTableCompanion favourite;
    favourite.updatedAtMs = 1;
    favourite.multiCaseId = QStringLiteral("m1");
    favourite.courseId = CourseId{QStringLiteral("c1")};
    // is_dirty is unset here too, but it has a default, so is_favorite is the sole failure.
    EXPECT_EQ(verifyRow(favourite.table(), favourite.toColumns(), true),
              (std::map<QString, QString>{{QStringLiteral("isFavorite"), kRequiredFailure}}));
}

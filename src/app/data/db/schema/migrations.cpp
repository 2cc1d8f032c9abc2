/*
 * Holds the schema steps for versions 2 to 7 and the factory that picks one by its target. Steps
 * take table shapes from the StepSchema of their own version, not from today's field lists, so
 * later schema changes do not alter what an old step does. Where a table changes shape, a step may
 * read its rows into memory, drop and recreate the table, then insert the rows again. The steps
 * rely on the caller's transaction: a failure between drop and insert would otherwise lose the
 * rows.
 */
#include "data/db/schema/database_migration.h"

#include <vector>

namespace tavrimo {

namespace {

using Row = std::vector<SqlValue>;

// Reads the whole result before returning, so no select is still running when the caller drops or
// rebuilds the table. The columns argument must match the number of columns in the select, since
// values are fetched by position.
std::vector<Row> readRows(Migrator &migrator, const QString &sql, int columns)
{
    std::vector<Row> rows;
    migrator.select(sql, [&](const SqliteStatement &s) {
        Row row;
        for (int i = 0; i < columns; ++i)
            row.push_back(s.value(i));
        rows.push_back(std::move(row));
    });
    return rows;
}

// Turns the old complexity mark of a multi-case into a row of the new favourites table, then trims
// the progress table. The order matters: the marks are read first, the rebuild and the delete
// follow.
class MigrationV2 final : public DatabaseMigration {
public:
    int targetVersion() const override { return 2; }
    void migrate(Migrator &m, const StepSchema &schema) override
    {
        m.addColumn(schema.table(QStringLiteral("multi_case_info_table")), QStringLiteral("diagnosis"));
        m.createTable(schema.table(QStringLiteral("multi_cases_topics_table")));
        // Read before the rebuild below, which gives the table this step's shape and need not keep
        // complexity.
        const auto favourites =
            readRows(m,
                     QStringLiteral("SELECT multi_case_id, course_id from multi_case_user_progress_table "
                                    "WHERE complexity = 'medium' OR complexity = 'hard'"),
                     2);
        m.createTable(schema.table(QStringLiteral("multi_cases_favorites_table")));
        for (const Row &pair : favourites)
            m.execute(
                QStringLiteral("INSERT INTO multi_cases_favorites_table (multi_case_id, course_id) VALUES (?, ?);"),
                pair);
        m.rebuildTable(schema.table(QStringLiteral("multi_case_user_progress_table")));
        // Runs after the favourites are saved. A row with complexity 'hard', medal 'none' and no
        // exam result thus lives on as a favourite while its progress row goes.
        m.execute(QStringLiteral(
            "DELETE FROM multi_case_user_progress_table WHERE medal = 'none' AND best_exam_result IS NULL;"));
        m.execute(QStringLiteral("UPDATE multi_case_version_table SET version = 0"));
    }
};

// Recreates the pack progress table in the shape of version 3 and carries its five columns over
// unchanged.
class MigrationV3 final : public DatabaseMigration {
public:
    int targetVersion() const override { return 3; }
    void migrate(Migrator &m, const StepSchema &schema) override
    {
        // The old and new tables share a name, so the rows must be in memory before the drop.
        // Values are bound by position: the column order here has to match the insert below.
        const auto rows = readRows(m,
                                   QStringLiteral("SELECT pack_id, course_id, is_section, is_completed, best_result "
                                                  "FROM questions_pack_user_progress_table"),
                                   5);
        m.dropTable(QStringLiteral("questions_pack_user_progress_table"));
        m.createTable(schema.table(QStringLiteral("questions_pack_user_progress_table")));
        for (const Row &row : rows)
            m.execute(
                QStringLiteral("INSERT INTO questions_pack_user_progress_table "
                               "(pack_id, course_id, is_section, is_completed, best_result) VALUES (?, ?, ?, ?, ?);"),
                row);
    }
};

// Every progress row becomes dirty, stamped with the step's time, and is sent at the next sync.
class MigrationV4 final : public DatabaseMigration {
public:
    explicit MigrationV4(MigrationClock clock) : m_clock(std::move(clock)) {}
    int targetVersion() const override { return 4; }
    void migrate(Migrator &m, const StepSchema &schema) override
    {
        // Read once, so rows of all six tables carry the same time.
        const std::int64_t now = m_clock();
        // The insert needs one placeholder more than columns, because the time is appended to the
        // selected values. For favorites_table, 3 selected values and the time fill the 4
        // placeholders, while is_favorite and is_dirty are the literal 1.
        struct Rewrite {
            const char *table;
            const char *select;
            int columns;
            const char *insert;
        };
        // In the tables read here, the mere presence of a row meant "favourite" or "has a
        // mistake". The inserts spell that out as is_favorite = 1, or have_mistake = 1 with a
        // mistake_count of 1.
        static const Rewrite rewrites[] = {
            {"favorites_table", "SELECT question_id, course_id, is_learned FROM favorites_table", 3,
             "INSERT INTO favorites_table (question_id, course_id, is_learned, is_favorite, updated_at_ms, is_dirty) "
             "VALUES (?, ?, ?, 1, ?, 1)"},
            {"mistakes_table", "SELECT question_id, course_id FROM mistakes_table", 2,
             "INSERT INTO mistakes_table (question_id, course_id, have_mistake, mistake_count, updated_at_ms, "
             "is_dirty) "
             "VALUES (?, ?, 1, 1, ?, 1)"},
            {"questions_frequencies_table",
             "SELECT question_id, course_id, drops_count FROM questions_frequencies_table", 3,
             "INSERT INTO questions_frequencies_table (question_id, course_id, drops_count, updated_at_ms, is_dirty) "
             "VALUES (?, ?, ?, ?, 1)"},
            {"questions_pack_user_progress_table",
             "SELECT pack_id, course_id, is_section, best_result, is_completed FROM questions_pack_user_progress_table",
             5,
             "INSERT INTO questions_pack_user_progress_table (pack_id, course_id, is_section, best_result, "
             "is_completed, "
             "updated_at_ms, is_dirty) VALUES (?, ?, ?, ?, ?, ?, 1)"},
            {"multi_cases_favorites_table", "SELECT multi_case_id, course_id FROM multi_cases_favorites_table", 2,
             "INSERT INTO multi_cases_favorites_table (multi_case_id, course_id, is_favorite, updated_at_ms, is_dirty) "
             "VALUES (?, ?, 1, ?, 1)"},
            {"multi_case_user_progress_table",
             "SELECT multi_case_id, course_id, medal, best_exam_result FROM multi_case_user_progress_table", 4,
             "INSERT INTO multi_case_user_progress_table (multi_case_id, course_id, medal, best_exam_result, "
             "updated_at_ms, is_dirty) VALUES (?, ?, ?, ?, ?, 1)"},
        };
        for (const Rewrite &rewrite : rewrites) {
            const QString table = QString::fromLatin1(rewrite.table);
            const auto rows = readRows(m, QString::fromLatin1(rewrite.select), rewrite.columns);
            // Must follow the read above and precede the create, which reuses the name.
            m.dropTable(table);
            m.createTable(schema.table(table));
            // Copied on purpose: rows is const and the time is added to the copy.
            for (Row row : rows) {
                // Goes last because updated_at_ms is the last placeholder in each of the inserts.
                row.push_back(now);
                m.execute(QString::fromLatin1(rewrite.insert), row);
            }
        }
    }

private:
    MigrationClock m_clock;
};

// Mistakes already cleared and already synchronised are sent again.
class MigrationV5 final : public DatabaseMigration {
public:
    explicit MigrationV5(MigrationClock clock) : m_clock(std::move(clock)) {}
    int targetVersion() const override { return 5; }
    void migrate(Migrator &m, const StepSchema &) override
    {
        // Rows already dirty are left out and keep their own time, as they are waiting to be sent
        // anyway. A file that has just come through step 4 has no match here, since that step sets
        // have_mistake and is_dirty to 1 on all mistakes.
        m.execute(
            QStringLiteral(
                "UPDATE mistakes_table SET is_dirty = 1, updated_at_ms = ? WHERE have_mistake = 0 AND is_dirty = 0"),
            {m_clock()});
    }

private:
    MigrationClock m_clock;
};

// Purely additive: one new column on courses_table and two new tables, with no rows read or
// copied.
class MigrationV6 final : public DatabaseMigration {
public:
    int targetVersion() const override { return 6; }
    void migrate(Migrator &m, const StepSchema &schema) override
    {
        m.addColumn(schema.table(QStringLiteral("courses_table")), QStringLiteral("is_practice_available"));
        m.createTable(schema.table(QStringLiteral("practice_station_progress_table")));
        m.createTable(schema.table(QStringLiteral("practice_question_frequencies_table")));
    }
};

// The new table starts empty, so answers given before this step have no entry in it.
class MigrationV7 final : public DatabaseMigration {
public:
    int targetVersion() const override { return 7; }
    void migrate(Migrator &m, const StepSchema &schema) override
    {
        m.createTable(schema.table(QStringLiteral("counted_quiz_answers_table")));
    }
};

} // namespace

// Version 1 has no step, as nothing leads up to it. A null result makes MigrationStrategy::run
// throw, so a new schema version needs its case here together with the raised kSchemaVersion. The
// clock is copied into the steps that stamp rows, 4 and 5.
std::unique_ptr<DatabaseMigration> migrationTo(int targetVersion, const MigrationClock &clock)
{
    switch (targetVersion) {
    case 2:
        return std::make_unique<MigrationV2>();
    case 3:
        return std::make_unique<MigrationV3>();
    case 4:
        return std::make_unique<MigrationV4>(clock);
    case 5:
        return std::make_unique<MigrationV5>(clock);
    case 6:
        return std::make_unique<MigrationV6>();
    case 7:
        return std::make_unique<MigrationV7>();
    default:
        return nullptr;
    }
}

} // namespace tavrimo

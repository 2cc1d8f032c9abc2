/*
 * Stores and reads one course's rows through the plain SQLite C API on an encrypted file, as a
 * baseline for timing. The constructor opens and keys the connection and creates the tables; the
 * other methods share that connection. They prepare a Statement, bind its values by position and
 * run it, and the Statement finalizes itself on leaving its scope. A failed open, prepare or write
 * ends the process, so callers get no error to handle.
 */
#include "bare_content.h"

#include "data/db/query/table_spec.h"
#include "data/db/schema/blob_converters.h"

#include <cstdlib>
#include <sqlite3.h>

using namespace tavrimo;

namespace {

void exec(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
}

// One prepared statement for the life of a loop.
class Statement {
public:
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            std::abort();
    }
    ~Statement() { sqlite3_finalize(m_statement); }

    // Positions count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which it must, as utf8
    // is gone when this returns. A null string is bound as empty text, not as NULL.
    void text(int i, const QString &value)
    {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(m_statement, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // Binds NULL explicitly when there is no value, because a reset keeps the bindings and the
    // previous row's text would be stored again.
    void optionalText(int i, const std::optional<QString> &value)
    {
        if (value)
            text(i, *value);
        else
            sqlite3_bind_null(m_statement, i);
    }
    void blob(int i, const QByteArray &value)
    {
        sqlite3_bind_blob(m_statement, i, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    void integer(int i, std::int64_t value) { sqlite3_bind_int64(m_statement, i, value); }
    // Fits only statements that give no rows, since a returned row would abort here. The reset
    // readies the statement for the next row's values.
    void run()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(m_statement);
    }
    // Steps through every row, adding up the bytes of its columns.
    std::int64_t readAll()
    {
        std::int64_t bytes = 0;
        const int columns = sqlite3_column_count(m_statement);
        while (sqlite3_step(m_statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                // An integer adds only its lowest bit, so 7 adds 1 and 8 adds 0, while text and
                // blobs add their length. NULL and empty blobs come back as a null pointer and add
                // nothing.
                if (sqlite3_column_type(m_statement, c) == SQLITE_INTEGER)
                    bytes += sqlite3_column_int64(m_statement, c) & 1;
                else if (sqlite3_column_blob(m_statement, c))
                    bytes += sqlite3_column_bytes(m_statement, c);
            }
        }
        sqlite3_reset(m_statement);
        return bytes;
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace

BareContent::BareContent(const std::string &path, const QByteArray &passphrase)
{
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
        std::abort();
    // The key has to be set before the first statement that touches the file; opening alone does
    // not read it.
    sqlite3_key(m_db, passphrase.constData(), int(passphrase.size()));
    // SQLite takes this setting per connection and ignores it inside a transaction, so it is made
    // here, before any.
    exec(m_db, "PRAGMA foreign_keys = ON;");
    for (const TableSpec *table : {&CoursesTableData::table(), &QuestionsTableData::table(),
                                   &RangePacksTableData::table(), &SectionedPacksTableData::table()})
        exec(m_db, table->createSql().toUtf8().constData());
}

BareContent::~BareContent()
{
    // sqlite3_close refuses while a statement is still open. Each Statement lives inside one
    // method, so none is left by now.
    sqlite3_close(m_db);
}

void BareContent::addCourseRow(const CourseId &courseId)
{
    Statement s(m_db,
                "INSERT INTO courses_table (id, name, section_name, file_name, version, generated_date, "
                "is_multi_cases_available, is_practice_available, is_current) VALUES (?,'','','',1,0,0,0,0)");
    s.text(1, courseId.id);
    s.run();
}

void BareContent::store(const CourseId &courseId, const QuestionsContent &content)
{
    // With the deletes and inserts in one transaction, a second store of the same course replaces
    // its rows, and a process that aborts halfway leaves the old ones in place.
    exec(m_db, "BEGIN EXCLUSIVE;");
    for (const char *sql :
         {"DELETE FROM questions_table WHERE course_id = ?", "DELETE FROM sectioned_packs_table WHERE course_id = ?",
          "DELETE FROM range_packs_table WHERE course_id = ?"}) {
        Statement s(m_db, sql);
        s.text(1, courseId.id);
        s.run();
    }
    {
        Statement s(m_db,
                    "INSERT INTO questions_table (id, course_id, number, question_text, answers, image_ref, "
                    "deleted) VALUES (?,?,?,?,?,?,?)");
        for (const auto &q : content.questions) {
            s.integer(1, q.id);
            s.text(2, q.courseId.id);
            s.integer(3, q.number);
            s.text(4, q.questionText);
            s.blob(5, QuestionAnswersConverter::toSql(q.answers));
            s.optionalText(6, q.imageRef);
            s.integer(7, q.deleted);
            s.run();
        }
    }
    {
        Statement s(m_db,
                    "INSERT INTO sectioned_packs_table (id, course_id, section_name, section_subname, "
                    "question_ids) VALUES (?,?,?,?,?)");
        for (const auto &p : content.sections) {
            s.integer(1, p.id);
            s.text(2, p.courseId.id);
            s.text(3, p.sectionName);
            s.optionalText(4, p.sectionSubname);
            s.blob(5, IntArrayConverter::toSql(p.questionIds));
            s.run();
        }
    }
    {
        Statement s(m_db,
                    "INSERT INTO range_packs_table (id, course_id, start_range, end_range, question_ids) "
                    "VALUES (?,?,?,?,?)");
        for (const auto &r : content.blocks) {
            s.integer(1, r.id);
            s.text(2, r.courseId.id);
            s.integer(3, r.startRange);
            s.integer(4, r.endRange);
            s.blob(5, IntArrayConverter::toSql(r.questionIds));
            s.run();
        }
    }
    exec(m_db, "COMMIT;");
}

std::int64_t BareContent::read(const CourseId &courseId)
{
    std::int64_t bytes = 0;
    for (const char *sql : {"SELECT * FROM questions_table WHERE course_id = ?",
                            "SELECT * FROM sectioned_packs_table WHERE course_id = ?",
                            "SELECT * FROM range_packs_table WHERE course_id = ?"}) {
        Statement s(m_db, sql);
        s.text(1, courseId.id);
        bytes += s.readAll();
    }
    return bytes;
}

/*
 * Writes, deletes and decodes a course's rows with hand-written SQL, turning answers and question
 * ids into blobs on the way in and back on the way out. Each method prepares its own statements on
 * the shared connection and lets them go before it returns. Parameters are numbered from 1 and
 * result columns from 0, so the numbers in each method must follow its SQL text. A failing
 * statement ends the process inside the statement class, so nothing here returns an error.
 */
#include "bare_content.h"

#include "data/db/schema/blob_converters.h"

using namespace tavrimo;

// The table definitions come from the program's own schema, so the column names in the SQL below
// must match it.
BareContent::BareContent(const std::string &path, const QByteArray &passphrase)
    : m_db(path, passphrase,
           {&CoursesTableData::table(), &QuestionsTableData::table(), &RangePacksTableData::table(),
            &SectionedPacksTableData::table()})
{
}

void BareContent::insertCourse(const CoursesTableData &course)
{
    BareStatement s(m_db,
                    "INSERT INTO courses_table (id, name, section_name, file_name, version, generated_date, "
                    "is_multi_cases_available, is_practice_available, is_current) VALUES (?,?,?,?,?,?,?,?,?)");
    s.text(1, course.id.id);
    s.text(2, course.name);
    s.text(3, course.sectionName);
    s.text(4, course.fileName);
    s.integer(5, course.version);
    s.integer(6, course.generatedDate);
    s.integer(7, course.isMultiCasesAvailable);
    s.integer(8, course.isPracticeAvailable);
    s.integer(9, course.isCurrent);
    s.run();
}

// Opens no transaction: unless the caller has begun one, SQLite commits each row on its own, which
// is far slower and can leave a course half written.
void BareContent::insertContent(const QuestionsContent &content)
{
    {
        // Prepared once and run for each question; the block finalizes it before the next table's
        // statement is made.
        BareStatement s(m_db,
                        "INSERT INTO questions_table (id, course_id, number, question_text, answers, image_ref, "
                        "deleted) VALUES (?,?,?,?,?,?,?)");
        for (const auto &q : content.questions) {
            s.integer(1, q.id);
            s.text(2, q.courseId.id);
            s.integer(3, q.number);
            s.text(4, q.questionText);
            s.blob(5, QuestionAnswersConverter::toSql(q.answers));
            // Bindings survive the reset between rows, so a missing image must be bound as NULL or
            // the previous question's reference would be stored again.
            s.optionalText(6, q.imageRef);
            s.integer(7, q.deleted);
            s.run();
        }
    }
    {
        BareStatement s(m_db,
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
    BareStatement s(m_db,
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

// Removes questions, sections and blocks but leaves the row in courses_table.
void BareContent::deleteContent(const CourseId &courseId)
{
    for (const char *sql :
         {"DELETE FROM questions_table WHERE course_id = ?", "DELETE FROM sectioned_packs_table WHERE course_id = ?",
          "DELETE FROM range_packs_table WHERE course_id = ?"}) {
        BareStatement s(m_db, sql);
        s.text(1, courseId.id);
        s.run();
    }
}

namespace {

// Keeps NULL apart from empty text: NULL gives nullopt, while '' gives an optional holding an
// empty string.
std::optional<QString> optionalTextAt(const BareStatement &s, int column)
{
    return s.isNullAt(column) ? std::nullopt : std::optional<QString>(s.textAt(column));
}

} // namespace

BareContent::Decoded BareContent::decode(const CourseId &courseId)
{
    Decoded decoded;
    auto &questions = decoded.questions;
    {
        BareStatement s(m_db,
                        "SELECT id, number, question_text, answers, image_ref FROM questions_table "
                        "WHERE course_id = ? ORDER BY rowid");
        s.text(1, courseId.id);
        while (s.nextRow()) {
            // The braces fill the struct by position, so the column order and the field order must
            // change together. The blob is decoded before the next step ends its lifetime.
            questions.push_back({s.integerAt(0), s.integerAt(1), s.textAt(2),
                                 QuestionAnswersConverter::answersFromSql(s.blobAt(3)), optionalTextAt(s, 4)});
        }
    }
    auto &packs = decoded.packs;
    // Sections come first, then blocks, in one list. The two NULL columns give both queries the
    // same shape, so a block gets an empty name and no subname.
    for (const char *sql :
         {"SELECT id, section_name, section_subname, question_ids FROM sectioned_packs_table WHERE course_id = ? "
          "ORDER BY rowid",
          "SELECT id, NULL, NULL, question_ids FROM range_packs_table WHERE course_id = ? ORDER BY rowid"}) {
        BareStatement s(m_db, sql);
        s.text(1, courseId.id);
        while (s.nextRow()) {
            packs.push_back({s.integerAt(0), s.textAt(1), optionalTextAt(s, 2),
                             IntArrayConverter::fromSql(s.blobAt(3).toByteArray())});
        }
    }
    return decoded;
}

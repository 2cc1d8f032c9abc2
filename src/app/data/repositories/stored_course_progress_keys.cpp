/*
 * Gathers the keys of a course in two ways with the same result type: present() lists what the
 * stored content holds, withProgress() what the user's progress rows refer to. Each runs its
 * queries in a single background database call, where selectKeys turns rows into sets of keys. The
 * practice keys of present() come from the m_readPractice callback instead of a query.
 */
#include "data/repositories/stored_course_progress_keys.h"

#include "data/db/schema/velmora_database.h"

namespace tavrimo {

namespace {

// The course is the one bound value, so each query may use ?1 several times but no other
// parameter. The key makers read columns by position, so the SELECT list must match them. No rows
// give an empty set.
template <typename Key, typename Make>
QSet<Key> selectKeys(SqlExecutor &e, const QString &sql, const CourseId &courseId, Make make)
{
    QSet<Key> keys;
    e.select(sql, {courseId.id}, [&](const SqliteStatement &row) { keys.insert(make(row)); });
    return keys;
}

QuestionId questionKey(const SqliteStatement &row, const CourseId &courseId)
{
    return QuestionId{int(row.integer(0)), courseId};
}
// Expects two columns, the pack's number and then its section flag.
QuestionsPackId packKey(const SqliteStatement &row, const CourseId &courseId)
{
    return QuestionsPackId{int(row.integer(0)), courseId, row.integer(1) != 0};
}
// Unlike the other keys, a case id is text, so it is not converted to a number.
MultiCaseId caseKey(const SqliteStatement &row, const CourseId &courseId)
{
    return MultiCaseId{row.text(0), courseId};
}

} // namespace

StoredCourseProgressKeys::StoredCourseProgressKeys(VelmoraDatabase &database, ReadPracticeKeys readPractice)
    : m_database(database),
      m_readPractice(std::move(readPractice))
{
}

QCoro::Task<CourseKeys> StoredCourseProgressKeys::present(CourseId courseId)
{
    // The course id is copied into the background lambda, as it is needed again after the wait.
    // The key makers inside refer to that copy and are used only while the lambda runs.
    auto reading = m_database.doInBackground([courseId](SqlExecutor &e) {
        const auto question = [&courseId](const SqliteStatement &row) { return questionKey(row, courseId); };
        const auto pack = [&courseId](const SqliteStatement &row) { return packKey(row, courseId); };
        const auto multiCase = [&courseId](const SqliteStatement &row) { return caseKey(row, courseId); };
        CourseKeys keys;
        keys.questions = selectKeys<QuestionId>(
            e, QStringLiteral("SELECT id FROM questions_table WHERE course_id = ?1"), courseId, question);
        // The constants 1 and 0 supply the section flag, which here follows from the table a row
        // is in. Section 3 and range 3 give (3, 1) and (3, 0), so UNION keeps both.
        keys.blocks = selectKeys<QuestionsPackId>(
            e,
            QStringLiteral("SELECT id, 1 FROM sectioned_packs_table WHERE course_id = ?1 "
                           "UNION SELECT id, 0 FROM range_packs_table WHERE course_id = ?1"),
            courseId, pack);
        keys.multiCases = selectKeys<MultiCaseId>(
            e, QStringLiteral("SELECT multi_case_id FROM multi_case_info_table WHERE course_id = ?1"), courseId,
            multiCase);
        return keys;
    });
    CourseKeys keys = co_await std::move(reading);
    // Runs once the database work is done. When the callback gives nothing, the station and
    // practice question sets stay empty, just as for a course with no practice keys.
    if (const std::optional<PracticeKeys> practice = m_readPractice(courseId)) {
        keys.stations = practice->stations;
        keys.practiceQuestions = practice->questions;
    }
    co_return keys;
}

QCoro::Task<CourseKeys> StoredCourseProgressKeys::withProgress(CourseId courseId)
{
    auto reading = m_database.doInBackground([courseId](SqlExecutor &e) {
        const auto question = [&courseId](const SqliteStatement &row) { return questionKey(row, courseId); };
        const auto pack = [&courseId](const SqliteStatement &row) { return packKey(row, courseId); };
        const auto multiCase = [&courseId](const SqliteStatement &row) { return caseKey(row, courseId); };
        CourseKeys keys;
        // A question that is both a favourite and a mistake yields one key. Rows whose favourite
        // or mistake flag is cleared do not count, while a frequency row counts whatever its
        // number.
        keys.questions = selectKeys<QuestionId>(
            e,
            QStringLiteral("SELECT question_id FROM favorites_table WHERE course_id = ?1 AND is_favorite = 1 "
                           "UNION SELECT question_id FROM mistakes_table WHERE course_id = ?1 AND have_mistake = 1 "
                           "UNION SELECT question_id FROM questions_frequencies_table WHERE course_id = ?1"),
            courseId, question);
        // Only completed packs count; a pack with just a best result is left out.
        keys.blocks = selectKeys<QuestionsPackId>(
            e,
            QStringLiteral("SELECT pack_id, is_section FROM questions_pack_user_progress_table "
                           "WHERE course_id = ?1 AND is_completed = 1"),
            courseId, pack);
        // A case counts when it is marked as a favourite or has any row in the progress table,
        // whatever that row holds.
        keys.multiCases = selectKeys<MultiCaseId>(
            e,
            QStringLiteral("SELECT multi_case_id FROM multi_cases_favorites_table WHERE course_id = ?1 "
                           "AND is_favorite = 1 "
                           "UNION SELECT multi_case_id FROM multi_case_user_progress_table WHERE course_id = ?1"),
            courseId, multiCase);
        // A station needs is_done set, whereas for practice questions below the mere presence of a
        // frequency row is enough.
        keys.stations = selectKeys<PracticeStationId>(
            e,
            QStringLiteral(
                "SELECT station_id FROM practice_station_progress_table WHERE course_id = ?1 AND is_done = 1"),
            courseId, [&courseId](const SqliteStatement &row) {
                return PracticeStationId{int(row.integer(0)), courseId};
            });
        keys.practiceQuestions = selectKeys<PracticeQuestionId>(
            e, QStringLiteral("SELECT question_id FROM practice_question_frequencies_table WHERE course_id = ?1"),
            courseId, [&courseId](const SqliteStatement &row) {
                return PracticeQuestionId{int(row.integer(0)), courseId};
            });
        return keys;
    });
    CourseKeys keys = co_await std::move(reading);
    co_return keys;
}

} // namespace tavrimo

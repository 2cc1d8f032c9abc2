/*
 * Turns cases and topics into table rows and back, and stores, deletes and reads them by course. A
 * save clears the course in all three tables and then inserts cases, version and topics in the
 * order the content lists them; the reads sort by rowid to give that order back. No function opens
 * a transaction, so a save is all-or-nothing only when its caller holds one.
 */
#include "multicases/data/multi_cases_tables.h"

#include "data/db/schema/multi_case_rows.h"

namespace tavrimo::multi_cases_tables {

namespace {

// The values are positional and must follow the row type's field order. An empty diagnosis is
// stored as absent.
MultiCaseInfoTableData caseRowOf(const MultiCaseInfo &info)
{
    return {info.id.id,     info.id.courseId,
            info.number,    info.description,
            info.questions, info.diagnosis && !info.diagnosis->isEmpty() ? info.diagnosis : std::nullopt};
}

// Repeats the empty-text check, so a row that does hold an empty diagnosis still reads as absent.
// The row is taken by value so that its texts and lists can be moved out.
MultiCaseInfo caseOfRow(MultiCaseInfoTableData row)
{
    return {{std::move(row.multiCaseId), std::move(row.courseId)},
            int(row.number),
            std::move(row.description),
            std::move(row.questions),
            row.diagnosis && !row.diagnosis->isEmpty() ? std::move(row.diagnosis) : std::nullopt};
}

MultiCasesTopicsTableData topicRowOf(const MultiCasesTopic &topic)
{
    return {topic.id.id, topic.id.courseId, topic.name, topic.subname, topic.multiCasesIds};
}

// An empty subname becomes absent here, since topicRowOf stores it unchanged.
MultiCasesTopic topicOfRow(MultiCasesTopicsTableData row)
{
    return {{int(row.id), std::move(row.courseId)},
            std::move(row.topicName),
            row.topicSubname && !row.topicSubname->isEmpty() ? std::move(row.topicSubname) : std::nullopt,
            std::move(row.multiCasesIds)};
}

} // namespace

void remove(SqlExecutor &executor, const CourseId &courseId)
{
    // An SQL parameter can stand for a value but not for a table name, so the names from this
    // fixed list go into the text and only the course id is bound.
    for (const char *table : {"multi_case_info_table", "multi_case_version_table", "multi_cases_topics_table"})
        executor.execute(QStringLiteral("DELETE FROM %1 WHERE course_id = ?1").arg(QLatin1String(table)),
                         {courseId.id});
}

// Insert-or-replace: a file naming one case or topic twice keeps its last entry instead of
// failing the whole course.
void save(SqlExecutor &executor, const CourseId &courseId, const MultiCases &content)
{
    // Replacing on insert overwrites only rows with the same key; without this, cases and topics
    // dropped from the new content would stay.
    remove(executor, courseId);
    for (const auto &info : content.cases) {
        const MultiCaseInfoTableData row = caseRowOf(info);
        executor.insert(row.table(), row.toColumns(), InsertMode::insertOrReplace);
    }
    // Written even when the content has no cases, so readVersion still finds a value for such a
    // course.
    const MultiCaseVersionTableData version{courseId, content.version};
    executor.insert(version.table(), version.toColumns(), InsertMode::insertOrReplace);
    for (const auto &topic : content.topics) {
        const MultiCasesTopicsTableData row = topicRowOf(topic);
        executor.insert(row.table(), row.toColumns(), InsertMode::insertOrReplace);
    }
}

std::vector<MultiCaseInfo> readCases(SqlExecutor &executor, const CourseId &courseId)
{
    std::vector<MultiCaseInfo> cases;
    // SQL promises no row order without ORDER BY.
    executor.select(
        QStringLiteral("SELECT * FROM multi_case_info_table WHERE course_id = ?1 ORDER BY rowid"), {courseId.id},
        [&](const SqliteStatement &row) { cases.push_back(caseOfRow(MultiCaseInfoTableData::fromRow(row))); });
    return cases;
}

std::vector<MultiCasesTopic> readTopics(SqlExecutor &executor, const CourseId &courseId)
{
    std::vector<MultiCasesTopic> topics;
    executor.select(
        QStringLiteral("SELECT * FROM multi_cases_topics_table WHERE course_id = ?1 ORDER BY rowid"), {courseId.id},
        [&](const SqliteStatement &row) { topics.push_back(topicOfRow(MultiCasesTopicsTableData::fromRow(row))); });
    return topics;
}

// Absent when the course has no version row, which keeps that apart from a stored version 0.
std::optional<int> readVersion(SqlExecutor &executor, const CourseId &courseId)
{
    std::optional<int> version;
    executor.select(QStringLiteral("SELECT version FROM multi_case_version_table WHERE course_id = ?1"), {courseId.id},
                    [&](const SqliteStatement &row) { version = int(row.integer(0)); });
    return version;
}

} // namespace tavrimo::multi_cases_tables

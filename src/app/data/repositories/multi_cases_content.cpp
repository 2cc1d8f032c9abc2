/*
 * Downloads the clinical cases of a course, decodes them into table rows and stores them.
 * fetchMultiCases passes the file through ContentDecoder and downloadFromFile but writes nothing;
 * saveMultiCases replaces the stored rows with such a result. Two version readers, one for the
 * server's index and one for the database, give a caller the numbers to compare before
 * downloading.
 */
#include "data/repositories/multi_cases_content.h"

#include "data/content/content_decoder.h"
#include "data/db/schema/velmora_database.h"
#include "data/proto/clinical_case_content.pb.h"
#include "data/proto/proto_strings.h"
#include "data/web/web_service.h"
#include "data/web/web_service_errors.h"

namespace tavrimo {

namespace {

using proto_strings::text;

// id is the question's place in its case, not a value read from the file.
MultiCaseQuestion caseQuestion(const proto::tasks::TestProto &test, int id)
{
    MultiCaseQuestion question;
    question.id = id;
    question.question = text(test.text());
    for (const auto &answer : test.incorrect_answers())
        question.incorrectAnswers.push_back(text(answer));
    for (const auto &answer : test.correct_answer())
        question.correctAnswers.push_back({text(answer.answer()), text(answer.explanation())});
    // A plain cast: the numbers of newtype have to agree with the values of MultiCaseQuestionType.
    question.type = MultiCaseQuestionType(test.newtype());
    // An empty text counts as no result, and the field keeps its default.
    if (!test.result().empty())
        question.result = text(test.result());
    return question;
}

MultiCasesDownload downloadFromFile(const QByteArray &plain, const CourseId &courseId)
{
    const auto file = ContentDecoder::parse<proto::tasks::TasksInfo>(plain);
    MultiCasesDownload download;
    download.version = file.tasks_version();
    // Cases are numbered from 1 in file order, so a reordered file renumbers them.
    int number = 0;
    for (const auto &task : file.tasks()) {
        const auto &condition = task.condition();
        MultiCaseDescription description{text(condition.situation()),     text(condition.compaints()),
                                         text(condition.historyoflife()), text(condition.historyofdisease()),
                                         text(condition.status()),        {}};
        for (const auto &extra : condition.additional_conditions())
            description.additionalConditions.push_back({text(extra.title()), text(extra.text())});
        std::vector<MultiCaseQuestion> questions;
        // size() is read before the question is added, so the first gets 1, the second 2, and each
        // case starts again at 1.
        for (const auto &test : task.tests())
            questions.push_back(caseQuestion(test, int(questions.size()) + 1));
        download.cases.push_back(
            {text(task.id()), courseId, ++number, std::move(description), std::move(questions),
             task.diagnosis().empty() ? std::nullopt : std::optional<QString>(text(task.diagnosis()))});
    }
    for (const auto &topic : file.topics()) {
        std::vector<QString> ids;
        for (const auto &id : topic.task_ids())
            ids.push_back(text(id));
        // Here the presence of the field decides, so a subname that is present but empty is kept,
        // unlike an empty diagnosis above.
        download.topics.push_back({topic.id(), courseId, text(topic.name()),
                                   topic.has_subname() ? std::optional<QString>(text(topic.subname())) : std::nullopt,
                                   std::move(ids)});
    }
    return download;
}

} // namespace

MultiCasesContent::MultiCasesContent(const WebService &webService, VelmoraDatabase &database)
    : m_webService(webService),
      m_database(database)
{
}

QCoro::Task<std::optional<int>> MultiCasesContent::fetchActualTasksVersion(CourseId courseId)
{
    std::optional<int> version;
    // A std::exception from the download or the decoding ends as no value, so the caller cannot
    // tell the causes apart.
    try {
        auto download = m_webService.getMultiCasesIndex(courseId);
        QByteArray encrypted = co_await std::move(download);
        auto decoding = ContentDecoder::decode(std::move(encrypted), [](const QByteArray &plain) {
            return ContentDecoder::parse<proto::tasks::TaskVersion>(plain).version();
        });
        version = co_await std::move(decoding);
    } catch (const std::exception &) {
        version.reset();
    }
    co_return version;
}

QCoro::Task<std::optional<MultiCasesDownload>> MultiCasesContent::fetchMultiCases(CourseId courseId)
{
    std::optional<QByteArray> encrypted;
    try {
        auto download = m_webService.getMultiCasesData(courseId);
        encrypted = co_await std::move(download);
    } catch (const ResourceNotFoundException &) {
        // Only a file that is not found gives no value. Other download errors reach the caller, as
        // do decoding errors, since the decoding is outside the try.
        encrypted.reset();
    }
    std::optional<MultiCasesDownload> result;
    if (encrypted) {
        auto decoding = ContentDecoder::decode(
            std::move(*encrypted), [courseId](const QByteArray &plain) { return downloadFromFile(plain, courseId); });
        result = co_await std::move(decoding);
    }
    co_return result;
}

QCoro::Task<std::optional<int>> MultiCasesContent::getCurrentMultiCasesVersion(CourseId courseId)
{
    auto reading = m_database.doInBackground([courseId](SqlExecutor &e) {
        // Stays empty when the course has no row, meaning that no version is stored for it.
        std::optional<int> version;
        e.select(QStringLiteral("SELECT version FROM multi_case_version_table WHERE course_id = ?1"), {courseId.id},
                 [&](const SqliteStatement &row) { version = int(row.integer(0)); });
        return version;
    });
    std::optional<int> version = co_await std::move(reading);
    co_return version;
}

Stream<int> MultiCasesContent::watchMultiCasesCount(CourseId courseId)
{
    return m_database.watchMultiCasesCount(courseId).map([](std::int64_t count) { return int(count); });
}

// Clears the version along with the cases and topics, so that getCurrentMultiCasesVersion does not
// report content that is gone.
void MultiCasesContent::removeMultiCases(SqlExecutor &executor, const CourseId &courseId)
{
    for (const char *table : {"multi_case_info_table", "multi_case_version_table", "multi_cases_topics_table"})
        executor.execute(QStringLiteral("DELETE FROM %1 WHERE course_id = ?1").arg(QLatin1String(table)),
                         {courseId.id});
}

// Deletes first, so that cases and topics dropped from the new file do not linger. No transaction
// is opened here: the caller has to provide one if the steps are to succeed or fail together.
// download must be the one fetched for courseId, as its rows carry their own course.
void MultiCasesContent::saveMultiCases(SqlExecutor &executor, const CourseId &courseId,
                                       const MultiCasesDownload &download)
{
    removeMultiCases(executor, courseId);
    for (const auto &row : download.cases)
        executor.insert(row.table(), row.toColumns());
    const MultiCaseVersionTableData version{courseId, download.version};
    executor.insert(version.table(), version.toColumns(), InsertMode::insertOrReplace);
    for (const auto &row : download.topics)
        executor.insert(row.table(), row.toColumns());
}

QCoro::Task<> MultiCasesContent::preloadCache(CourseId)
{
    co_return;
}

} // namespace tavrimo

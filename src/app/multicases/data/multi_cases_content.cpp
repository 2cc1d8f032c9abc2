/*
 * Moves a course's cases between the server, the decoder and the database. Fetching awaits a
 * download and then passes the bytes to ContentDecoder with a parser from the case file code;
 * nothing is stored on that path. Saving and removing are static and work on the executor they are
 * given, so the caller decides what shares their transaction.
 */
#include "multicases/data/multi_cases_content.h"

#include "data/content/content_decoder.h"
#include "data/db/schema/velmora_database.h"
#include "data/web/web_service.h"
#include "data/web/web_service_errors.h"
#include "multicases/data/multi_cases_file.h"
#include "multicases/data/multi_cases_tables.h"

namespace tavrimo {

MultiCasesContent::MultiCasesContent(const WebService &webService, VelmoraDatabase &database)
    : m_database(database),
      m_webService(webService)
{
}

QCoro::Task<std::optional<int>> MultiCasesContent::fetchActualTasksVersion(CourseId courseId)
{
    std::optional<int> version;
    try {
        auto download = m_webService.getMultiCasesIndex(courseId);
        QByteArray encrypted = co_await std::move(download);
        auto decoding = ContentDecoder::decode(m_offThreadWaits, std::move(encrypted), multiCasesVersionFromFile);
        version = co_await std::move(decoding);
    } catch (const std::exception &) {
        // A failed download, decoding or parse all end here as an absent version, so callers
        // cannot tell them apart.
        version.reset();
    }
    co_return version;
}

QCoro::Task<std::optional<MultiCases>> MultiCasesContent::fetchMultiCases(CourseId courseId)
{
    std::optional<QByteArray> encrypted;
    try {
        auto download = m_webService.getMultiCasesData(courseId);
        // Only a missing resource becomes an absent result; other download errors, and later
        // decoding errors, reach the caller.
        encrypted = co_await std::move(download);
    } catch (const ResourceNotFoundException &) {
        encrypted.reset();
    }
    std::optional<MultiCases> result;
    if (encrypted) {
        auto decoding =
            ContentDecoder::decode(m_offThreadWaits, std::move(*encrypted),
                                   [courseId](const QByteArray &plain) { return multiCasesFromFile(plain, courseId); });
        result = co_await std::move(decoding);
    }
    co_return result;
}

QCoro::Task<std::optional<int>> MultiCasesContent::getCurrentMultiCasesVersion(CourseId courseId)
{
    auto reading =
        m_database.doInBackground([courseId](SqlExecutor &e) { return multi_cases_tables::readVersion(e, courseId); });
    std::optional<int> version = co_await std::move(reading);
    co_return version;
}

Stream<int> MultiCasesContent::watchMultiCasesCount(CourseId courseId)
{
    return m_database.watchMultiCasesCount(courseId).map([](std::int64_t count) { return int(count); });
}

void MultiCasesContent::removeMultiCases(SqlExecutor &executor, const CourseId &courseId)
{
    multi_cases_tables::remove(executor, courseId);
}

void MultiCasesContent::saveMultiCases(SqlExecutor &executor, const CourseId &courseId, const MultiCases &content)
{
    multi_cases_tables::save(executor, courseId, content);
}

// Finishes at once, as this class holds no cache to fill; a subclass with one overrides it.
QCoro::Task<> MultiCasesContent::preloadCache(CourseId)
{
    co_return;
}

} // namespace tavrimo

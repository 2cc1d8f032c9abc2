#pragma once

#include "common/reactive/stream.h"
#include "data/db/query/sql_executor.h"
#include "data/db/schema/multi_case_rows.h"

#include <QCoroTask>
#include <optional>
#include <vector>

namespace tavrimo {

class VelmoraDatabase;
class WebService;

// The rows a clinical-case content file becomes.
struct MultiCasesDownload {
    std::vector<MultiCaseInfoTableData> cases;
    int version = 0;
    std::vector<MultiCasesTopicsTableData> topics;
};

// The clinical-case content of a course as installing, checking, removing and opening a course
// use it. Fetching and storing are apart, so that a course installs in one transaction after
// every download has arrived. The clinical-case screens fill in the cache (preloadCache).
class MultiCasesContent {
public:
    MultiCasesContent(const WebService &webService, VelmoraDatabase &database);
    virtual ~MultiCasesContent() = default;

    // The version the server has; absent when it has none or cannot be asked.
    QCoro::Task<std::optional<int>> fetchActualTasksVersion(CourseId courseId);
    // Downloads and decodes the course's cases; absent when the server has none.
    QCoro::Task<std::optional<MultiCasesDownload>> fetchMultiCases(CourseId courseId);
    // The stored version; absent when the course has none stored.
    QCoro::Task<std::optional<int>> getCurrentMultiCasesVersion(CourseId courseId);
    Stream<int> watchMultiCasesCount(CourseId courseId);

    // Inside the caller's transaction: replaces the course's stored cases with the download.
    static void saveMultiCases(SqlExecutor &executor, const CourseId &courseId, const MultiCasesDownload &download);
    // Inside the caller's transaction: removes the course's cases, version and topics.
    static void removeMultiCases(SqlExecutor &executor, const CourseId &courseId);

    // Makes the course's stored cases the ones the clinical-case screens serve.
    virtual QCoro::Task<> preloadCache(CourseId courseId);

private:
    const WebService &m_webService;
    VelmoraDatabase &m_database;
};

} // namespace tavrimo

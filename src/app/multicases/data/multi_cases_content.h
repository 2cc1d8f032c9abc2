#pragma once

#include "common/reactive/stream.h"
#include "data/db/query/sql_executor.h"
#include "multicases/domain/multi_cases.h"

#include <QCoroTask>
#include <QObject>
#include <optional>
#include <vector>

namespace tavrimo {

class VelmoraDatabase;
class WebService;

// The clinical-case content of a course as installing, checking, removing and opening a course
// use it. Fetching and storing are apart, so that a course installs in one transaction after
// every download has arrived. MultiCasesRepository adds the cache the case screens read.
class MultiCasesContent {
public:
    MultiCasesContent(const WebService &webService, VelmoraDatabase &database);
    virtual ~MultiCasesContent() = default;

    // The version the server has; absent when it has none or cannot be asked.
    QCoro::Task<std::optional<int>> fetchActualTasksVersion(CourseId courseId);
    // Downloads and decodes the course's cases; absent when the server has none.
    QCoro::Task<std::optional<MultiCases>> fetchMultiCases(CourseId courseId);
    // The stored version; absent when the course has none stored.
    QCoro::Task<std::optional<int>> getCurrentMultiCasesVersion(CourseId courseId);
    Stream<int> watchMultiCasesCount(CourseId courseId);

    // Inside the caller's transaction: replaces the course's stored cases with the download.
    static void saveMultiCases(SqlExecutor &executor, const CourseId &courseId, const MultiCases &download);
    // Inside the caller's transaction: removes the course's cases, version and topics (a course
    // whose case file is gone keeps no topics listing cases it no longer has).
    static void removeMultiCases(SqlExecutor &executor, const CourseId &courseId);

    // Makes the course's stored cases the ones the clinical-case screens serve.
    virtual QCoro::Task<> preloadCache(CourseId courseId);

protected:
    VelmoraDatabase &m_database;

private:
    const WebService &m_webService;
    // Owns the waits for work off the UI thread: none resumes into this object once it is gone.
    QObject m_offThreadWaits;
};

} // namespace tavrimo

#pragma once

#include "common/reactive/event_subject.h"
#include "multicases/data/multi_cases_content.h"

#include <QHash>

namespace tavrimo {

class SearchMultiCasesService;

// The case content of the current course, held in memory for the case screens and the search.
// The cache holds one course: preloading another replaces it whole, so nothing of the previous
// course stays in the maps or the search, also when the new course has no cases.
class MultiCasesRepository final : public MultiCasesContent {
public:
    MultiCasesRepository(const WebService &webService, VelmoraDatabase &database, SearchMultiCasesService &search);

    QCoro::Task<> preloadCache(CourseId courseId) override;

    // The cached cases of the course; absent for any other course. Reads no table.
    std::optional<MultiCaseList> getMultiCases(const CourseId &courseId) const;
    // Cached, or read from the table and kept beside the cached course's.
    QCoro::Task<std::vector<MultiCasesTopic>> getMultiCasesTopics(CourseId courseId);
    // A course id each time the cache changes; only events after subscribing.
    Stream<CourseId> onMultiCasesUpdate() const;

private:
    SearchMultiCasesService &m_search;
    std::optional<CourseId> m_cachedCourse;
    MultiCaseList m_cases;
    QHash<CourseId, std::vector<MultiCasesTopic>> m_topics;
    EventSubject<CourseId> m_updates;
    // Only the latest preload may fill the cache when two overlap.
    quint64 m_preloads = 0;
};

} // namespace tavrimo

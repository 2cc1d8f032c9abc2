/*
 * Keeps one course's cases and topics in memory and hands the same case list to the search. A
 * preload reads both tables in one background job, swaps the cache after the wait, then pushes the
 * list to the search and announces the course id, in that order. Case lookups are answered from
 * memory alone, while a topic lookup falls back to the table.
 */
#include "multicases/data/multi_cases_repository.h"

#include "data/db/schema/velmora_database.h"
#include "multicases/data/multi_cases_search_service.h"
#include "multicases/data/multi_cases_tables.h"

namespace tavrimo {

MultiCasesRepository::MultiCasesRepository(const WebService &webService, VelmoraDatabase &database,
                                           SearchMultiCasesService &search)
    : MultiCasesContent(webService, database),
      m_search(search)
{
}

QCoro::Task<> MultiCasesRepository::preloadCache(CourseId courseId)
{
    // Taken before the wait and compared after it: if a second preload starts while the first
    // still waits, the first resumes with 1 against 2, drops its rows and sends no event.
    const quint64 preload = ++m_preloads;
    struct Stored {
        std::vector<MultiCaseInfo> cases;
        std::vector<MultiCasesTopic> topics;
    };
    // One job reads the cases and topics of one committed state.
    auto reading = m_database.doInBackground([courseId](SqlExecutor &e) {
        Stored stored{multi_cases_tables::readCases(e, courseId), {}};
        if (!stored.cases.empty())
            stored.topics = multi_cases_tables::readTopics(e, courseId);
        return stored;
    });
    Stored stored = co_await std::move(reading);
    if (preload != m_preloads)
        co_return;
    m_topics.clear();
    // With no cases the course is not marked as cached, so getMultiCases answers nullopt for it
    // rather than a null list.
    if (stored.cases.empty()) {
        m_cachedCourse.reset();
        m_cases.reset();
    } else {
        m_cachedCourse = courseId;
        m_cases = std::make_shared<const std::vector<MultiCaseInfo>>(std::move(stored.cases));
        m_topics.insert(courseId, std::move(stored.topics));
    }
    m_search.pushMultiCases(m_cases);
    m_updates.add(courseId);
}

std::optional<MultiCaseList> MultiCasesRepository::getMultiCases(const CourseId &courseId) const
{
    if (m_cachedCourse != courseId)
        return std::nullopt;
    return m_cases;
}

QCoro::Task<std::vector<MultiCasesTopic>> MultiCasesRepository::getMultiCasesTopics(CourseId courseId)
{
    // Copied out, because a later preload clears the hash.
    if (const auto cached = m_topics.constFind(courseId); cached != m_topics.cend())
        co_return std::vector<MultiCasesTopic>(*cached);
    auto reading =
        m_database.doInBackground([courseId](SqlExecutor &e) { return multi_cases_tables::readTopics(e, courseId); });
    std::vector<MultiCasesTopic> topics = co_await std::move(reading);
    m_topics.insert(courseId, topics);
    co_return topics;
}

Stream<CourseId> MultiCasesRepository::onMultiCasesUpdate() const
{
    return m_updates.stream();
}

} // namespace tavrimo

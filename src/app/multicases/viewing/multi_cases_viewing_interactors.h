#pragma once

#include "common/reactive/stream.h"
#include "multicases/domain/multi_cases.h"

#include <QCoroTask>
#include <stdexcept>

namespace tavrimo {

class MultiCasesRepository;
class MultiCasesUserProgressRepositoryImpl;

// The topic id is not among its course's topics.
class MultiCasesTopicNotFound : public std::runtime_error {
public:
    MultiCasesTopicNotFound() : std::runtime_error("no such case topic") {}
};

// The cases of a topic in the order of the cached case list; none when the topic's course is not
// the cached one. Throws MultiCasesTopicNotFound.
class ViewMultiCasesInTopicInteractor {
public:
    explicit ViewMultiCasesInTopicInteractor(MultiCasesRepository &repository) : m_repository(repository) {}
    QCoro::Task<std::vector<MultiCaseInfo>> run(MultiCasesTopicId topicId);

private:
    MultiCasesRepository &m_repository;
};

// Throws MultiCasesTopicNotFound.
class GetMultiCasesTopicInfoInteractor {
public:
    explicit GetMultiCasesTopicInfoInteractor(MultiCasesRepository &repository) : m_repository(repository) {}
    QCoro::Task<MultiCasesTopic> run(MultiCasesTopicId topicId);

private:
    MultiCasesRepository &m_repository;
};

class WatchAllMultiCasesProgressInteractor {
public:
    explicit WatchAllMultiCasesProgressInteractor(MultiCasesUserProgressRepositoryImpl &progress) : m_progress(progress)
    {
    }
    Stream<std::vector<MultiCaseUserProgress>> run(CourseId courseId);

private:
    MultiCasesUserProgressRepositoryImpl &m_progress;
};

// Each time that course's cases have been loaded into memory, from the subscription on.
class OnMultiCasesUpdateInteractor {
public:
    explicit OnMultiCasesUpdateInteractor(MultiCasesRepository &repository) : m_repository(repository) {}
    Stream<CourseId> run(CourseId courseId) const;

private:
    MultiCasesRepository &m_repository;
};

} // namespace tavrimo

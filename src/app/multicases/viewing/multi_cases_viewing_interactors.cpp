/*
 * Answers questions about a course's topics, cases and progress on top of the repositories. Topic
 * lookups share findTopic, which reads the course's topics and throws when the id is not among
 * them. The two streams pass on what a repository reports, the update stream narrowed to one
 * course.
 */
#include "multicases/viewing/multi_cases_viewing_interactors.h"

#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/data/multi_cases_repository.h"

#include <QSet>
#include <algorithm>

namespace tavrimo {

namespace {

// The id is taken by value because it is compared after the wait, when a caller's reference might
// be gone.
QCoro::Task<MultiCasesTopic> findTopic(MultiCasesRepository &repository, MultiCasesTopicId topicId)
{
    auto reading = repository.getMultiCasesTopics(topicId.courseId);
    const std::vector<MultiCasesTopic> topics = co_await std::move(reading);
    const auto found =
        std::find_if(topics.begin(), topics.end(), [&](const MultiCasesTopic &topic) { return topic.id == topicId; });
    if (found == topics.end())
        throw MultiCasesTopicNotFound();
    MultiCasesTopic topic = *found;
    co_return topic;
}

} // namespace

QCoro::Task<std::vector<MultiCaseInfo>> ViewMultiCasesInTopicInteractor::run(MultiCasesTopicId topicId)
{
    // Taken before the wait, so the result reflects the list cached at the time of the call.
    const std::optional<MultiCaseList> cached = m_repository.getMultiCases(topicId.courseId);
    auto finding = findTopic(m_repository, topicId);
    const MultiCasesTopic topic = co_await std::move(finding);
    std::vector<MultiCaseInfo> cases;
    // Tested after the topic lookup, so an unknown topic throws even when nothing is cached.
    if (!cached || !*cached)
        co_return cases;
    // Filtering the cached list keeps its order: cases A, B, C with topic ids C, A give A, C.
    const QSet<QString> ids(topic.multiCasesIds.begin(), topic.multiCasesIds.end());
    for (const MultiCaseInfo &multiCase : **cached) {
        if (ids.contains(multiCase.id.id))
            cases.push_back(multiCase);
    }
    co_return cases;
}

QCoro::Task<MultiCasesTopic> GetMultiCasesTopicInfoInteractor::run(MultiCasesTopicId topicId)
{
    return findTopic(m_repository, std::move(topicId));
}

Stream<std::vector<MultiCaseUserProgress>> WatchAllMultiCasesProgressInteractor::run(CourseId courseId)
{
    return m_progress.watchUserProgress(std::move(courseId));
}

Stream<CourseId> OnMultiCasesUpdateInteractor::run(CourseId courseId) const
{
    const Stream<CourseId> updates = m_repository.onMultiCasesUpdate();
    // The lambdas copy the stream and the course id, so the returned stream does not depend on
    // this interactor staying alive.
    return Stream<CourseId>([updates, courseId](Stream<CourseId>::Listener out) {
        return updates.subscribe([out, courseId](const CourseId &updated) {
            if (updated == courseId)
                out(updated);
        });
    });
}

} // namespace tavrimo

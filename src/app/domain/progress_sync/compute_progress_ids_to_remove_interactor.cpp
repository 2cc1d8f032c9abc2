/*
 * Reads a course's content keys and then its progress keys, and subtracts the first from the
 * second for each kind separately. It only computes the lists and removes nothing itself.
 */
#include "domain/progress_sync/compute_progress_ids_to_remove_interactor.h"

#include <algorithm>
#include <tuple>

namespace tavrimo {

namespace {

// Sorted, so that the same state always gives the same request.
template <typename Key>
QList<Key> missing(const std::optional<QSet<Key>> &withProgress, const std::optional<QSet<Key>> &present)
{
    // Absent is not empty: an absent set gives no keys, while an empty present set makes each key
    // with progress count as missing. Progress on 3, 7, 9 with content 3, 9 gives 7.
    if (!withProgress || !present)
        return {};
    QList<Key> keys;
    for (const Key &key : *withProgress) {
        if (!present->contains(key))
            keys.append(key);
    }
    // Orders by course first, then by number, so 9 comes before 10.
    std::sort(keys.begin(), keys.end(),
              [](const Key &a, const Key &b) { return std::tie(a.courseId.id, a.id) < std::tie(b.courseId.id, b.id); });
    return keys;
}

} // namespace

QCoro::Task<ProgressIdsToRemove> ComputeProgressIdsToRemoveInteractor::run(CourseId courseId)
{
    auto readingPresent = m_keys.present(courseId);
    const CourseKeys present = co_await std::move(readingPresent);
    auto readingProgress = m_keys.withProgress(courseId);
    const CourseKeys withProgress = co_await std::move(readingProgress);

    ProgressIdsToRemove ids;
    ids.questions = missing(withProgress.questions, present.questions);
    ids.blocks = missing(withProgress.blocks, present.blocks);
    ids.multiCases = missing(withProgress.multiCases, present.multiCases);
    ids.stations = missing(withProgress.stations, present.stations);
    ids.practiceQuestions = missing(withProgress.practiceQuestions, present.practiceQuestions);
    co_return ids;
}

} // namespace tavrimo

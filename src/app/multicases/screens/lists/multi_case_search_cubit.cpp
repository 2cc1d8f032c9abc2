/*
 * Runs a search for each change of the text and publishes the hits together with the favourites of
 * the course. Two streams meet in one state: search answers replace the hits and both flags, the
 * favourites subscription replaces only the ids. Each side copies the current state and changes
 * its own part, so neither undoes the other. Taps name a hit by its index in the current state.
 */
#include "multicases/screens/lists/multi_case_search_cubit.h"

#include "common/async/run_detached.h"
#include "common/texts/search_text.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/data/multi_cases_search_service.h"
#include "multicases/screens/case/multi_cases_navigation.h"

#include <QPointer>

namespace tavrimo {

MultiCaseSearchCubit::MultiCaseSearchCubit(Services services, MultiCasesNavigation &navigation, QObject *parent)
    : StateHolder(MultiCaseSearchState{}, parent),
      m_services(services),
      m_navigation(navigation)
{
    notifyListSeparately(&MultiCaseSearchCubit::hits, &MultiCaseSearchCubit::hitsChanged);
    m_courseSubscription =
        m_services.courses.defaultCourseId().subscribe([this](const std::optional<CourseId> &courseId) {
            // Once the favourites are being followed, a later course id is ignored, so the search
            // stays with the course it got first.
            if (courseId && !m_favoritesSubscription.isActive())
                followCourse(*courseId);
        });
}

void MultiCaseSearchCubit::followCourse(const CourseId &courseId)
{
    // search() compares hits with this id, so it is set before the first favourites can arrive.
    m_courseId = courseId;
    m_favoritesSubscription = m_services.favorites.favorites(courseId).subscribe([this](const QSet<MultiCaseId> &ids) {
        MultiCaseSearchState next = state();
        next.favorites = ids;
        emitState(std::move(next));
    });
}

// The star is worked out on each read from the current favourites, so a changed favourite shows
// without a new search.
QVariantList MultiCaseSearchCubit::hits() const
{
    QVariantList list;
    for (const FoundMultiCase &hit : state().hits) {
        const MultiCaseInfo &multiCase = *hit.multiCase;
        list.append(
            QVariantMap{{QStringLiteral("caseId"), multiCase.id.id},
                        {QStringLiteral("number"), multiCase.number},
                        {QStringLiteral("foundInDiagnosis"), hit.foundIn == TextFoundType::diagnosis},
                        {QStringLiteral("diagnosisLine"),
                         QStringLiteral("Диагноз: ") + multiCase.diagnosis.value_or(QStringLiteral("Не указан"))},
                        {QStringLiteral("snippet"), hit.snippet},
                        {QStringLiteral("start"), hit.start},
                        {QStringLiteral("end"), hit.end},
                        {QStringLiteral("isFavorite"), state().favorites.contains(multiCase.id)}});
    }
    return list;
}

void MultiCaseSearchCubit::onSearchTextChanged(const QString &text)
{
    runDetached(search(text), QStringLiteral("case search"));
}

// The text is taken by value because the coroutine can outlast the caller's string. The guard
// pointer is there because this object may be destroyed during the wait, so after it members are
// reached only through `self`.
QCoro::Task<> MultiCaseSearchCubit::search(QString typed)
{
    const QString text = searchTextOf(typed);
    QPointer<MultiCaseSearchCubit> self(this);
    auto searching = m_services.search.search(text);
    std::vector<FoundMultiCase> found = co_await std::move(searching);
    // The worker answers in the order it was asked, so the last answer is for the latest text.
    if (!self || self->isClosed())
        co_return;
    // The worker holds the cases loaded last; while another course is being opened they are not this one's.
    std::erase_if(found, [&](const FoundMultiCase &hit) { return hit.multiCase->id.courseId != self->m_courseId; });
    // Copied after the wait, so that favourites which changed meanwhile are kept.
    MultiCaseSearchState next = self->state();
    next.queryEmpty = text.isEmpty();
    // Judged after hits of other courses were dropped: if only those matched, nothing was found.
    next.nothingFound = !text.isEmpty() && found.empty();
    next.hits = std::move(found);
    self->emitState(std::move(next));
}

// Null for an index outside the current hits. The pointer leads into the state, so use it at once
// and do not keep it past the next emitted state.
const FoundMultiCase *MultiCaseSearchCubit::hitAt(int index) const
{
    const std::vector<FoundMultiCase> &hits = state().hits;
    return index >= 0 && size_t(index) < hits.size() ? &hits[size_t(index)] : nullptr;
}

void MultiCaseSearchCubit::openHit(int index)
{
    if (const FoundMultiCase *hit = hitAt(index))
        m_navigation.openSelectMode(*hit->multiCase);
}

void MultiCaseSearchCubit::onFavoriteTap(int index)
{
    const FoundMultiCase *hit = hitAt(index);
    if (!hit)
        return;
    // A copy, so the id does not depend on the hits staying in place.
    const MultiCaseId id = hit->multiCase->id;
    // The star is not touched here; it changes when the favourites subscription brings the new
    // set.
    if (state().favorites.contains(id))
        runDetached(m_services.favorites.removeFromFavorites(id), QStringLiteral("case favourite"));
    else
        runDetached(m_services.favorites.addToFavorites(id), QStringLiteral("case favourite"));
}

void MultiCaseSearchCubit::close()
{
    // Both callbacks use this object, so they are cancelled before the holder closes.
    m_courseSubscription.cancel();
    m_favoritesSubscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_multi_case_search_cubit.cpp"

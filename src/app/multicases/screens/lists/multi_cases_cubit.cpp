/*
 * Loads the cases and the description of one topic, then follows progress and favourites and
 * rebuilds the whole list state on every change. Reads, subscriptions and switches only store
 * their input in a field and leave the rest to emitList(), the one place where a state is made.
 * Opening the page starts this; closing it ends the subscriptions.
 */
#include "multicases/screens/lists/multi_cases_cubit.h"

#include "common/async/run_detached.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/screens/case/multi_cases_navigation.h"

namespace tavrimo {

MultiCasesCubit::MultiCasesCubit(MultiCasesTopicId topicId, Reads reads, MultiCasesFavoritesRepositoryImpl &favorites,
                                 MultiCasesNavigation &navigation, QObject *parent)
    : StateHolder(MultiCasesListState{}, parent),
      m_topicId(std::move(topicId)),
      m_reads(std::move(reads)),
      m_favorites(favorites),
      m_navigation(navigation)
{
    followInModel(*this, m_cells, &MultiCasesCubit::cellStates);
}

QCoro::Task<> MultiCasesCubit::onOpenPage()
{
    // Checked after each wait: a load that is no longer current stops before it stores its answer.
    const LoadToken token = startLoad();
    try {
        auto readingCases = m_reads.casesInTopic.run(m_topicId);
        std::vector<MultiCaseInfo> cases = co_await std::move(readingCases);
        if (!token.isCurrent())
            co_return;
        m_cases = std::move(cases);
        auto readingTopic = m_reads.topicInfo.run(m_topicId);
        MultiCasesTopic topic = co_await std::move(readingTopic);
        if (!token.isCurrent())
            co_return;
        m_topic = std::move(topic);
    } catch (const std::exception &) {
        // A topic the course does not have: the page keeps its first state.
        co_return;
    }
    // Subscribed only after both reads, so the first rows to arrive find the cases and the topic
    // in place.
    m_progressSubscription =
        m_reads.progress.run(m_topicId.courseId).subscribe([this](const std::vector<MultiCaseUserProgress> &progress) {
            m_progress = progress;
            emitList();
        });
    m_favoritesSubscription = m_favorites.favorites(m_topicId.courseId).subscribe([this](const QSet<MultiCaseId> &ids) {
        m_favoriteIds = ids;
        emitList();
    });
}

void MultiCasesCubit::emitList()
{
    MultiCasesListState next;
    next.title = m_topic ? m_topic->name : QString();
    next.total = int(m_cases.size());
    next.showOnlyFavorites = m_showOnlyFavorites;
    next.showDiagnosis = m_showDiagnosis;
    // Points into m_progress, which stays unchanged while the list is built.
    const MultiCaseProgressIndex progress = indexProgress(m_progress);
    for (const MultiCaseInfo &multiCase : m_cases) {
        const bool favorite = m_favoriteIds.contains(multiCase.id);
        const MultiCaseUserProgress *row = progress.value(multiCase.id.id);
        // Counted before the favourites filter, so the learned share does not move with the
        // switch. With 10 cases, 3 learned and 2 favourites, the filtered list has 2 cells but
        // still a total of 10 and 3 learned.
        if (row && isLearned(*row))
            ++next.learned;
        if (m_showOnlyFavorites && !favorite)
            continue;
        next.cells.push_back(toSingleMultiCaseState(multiCase, row, m_showDiagnosis, favorite));
    }
    // Goes by the topic's ids and not by the cells, so the filter does not change this number
    // either.
    if (m_topic) {
        for (const QString &caseId : m_topic->multiCasesIds)
            next.favoritesCount += m_favoriteIds.contains(idOf(caseId)) ? 1 : 0;
    }
    emitState(std::move(next));
}

// Decides by the ids last received. The star itself changes when the favourites subscription
// answers.
void MultiCasesCubit::toggleFavorite(const QString &caseId)
{
    const MultiCaseId id = idOf(caseId);
    if (m_favoriteIds.contains(id))
        runDetached(m_favorites.removeFromFavorites(id), QStringLiteral("case favourite"));
    else
        runDetached(m_favorites.addToFavorites(id), QStringLiteral("case favourite"));
}

void MultiCasesCubit::toggleShowOnlyFavorites()
{
    // The list is rebuilt from what is already in memory, without a new read.
    m_showOnlyFavorites = !m_showOnlyFavorites;
    emitList();
}

void MultiCasesCubit::toggleShowDiagnosis()
{
    m_showDiagnosis = !m_showDiagnosis;
    emitList();
}

// Looks through all cases of the topic, also those the filter hides. An unknown id opens nothing.
void MultiCasesCubit::openMultiCase(const QString &caseId)
{
    const auto found = std::find_if(m_cases.begin(), m_cases.end(),
                                    [&](const MultiCaseInfo &multiCase) { return multiCase.id.id == caseId; });
    if (found != m_cases.end())
        m_navigation.openSelectMode(*found);
}

void MultiCasesCubit::close()
{
    // The callbacks write fields and emit states, so they are cancelled before the holder closes.
    m_progressSubscription.cancel();
    m_favoritesSubscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_multi_cases_cubit.cpp"

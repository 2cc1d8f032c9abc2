/*
 * Turns the tab's inputs into the state of either layout, without keeping anything between calls.
 * Both builders decide in the same order: loading until the topics have been read, need-update if
 * there are none, otherwise data. Progress is indexed once per build and looked up by case id for
 * the topic cells, the favourites and the pane. Cases that are not in memory do not prevent a data
 * state; the topics still show, with empty case lists.
 */
#include "multicases/screens/lists/multi_cases_home_states.h"

namespace tavrimo {

namespace {

// Lets the callers loop without a null test. The result refers into `inputs` or to the static
// list, so it must not outlive `inputs`.
const std::vector<MultiCaseInfo> &casesOf(const MultiCasesHomeInputs &inputs)
{
    static const std::vector<MultiCaseInfo> none;
    return inputs.cases ? *inputs.cases : none;
}

// The ids of the stored cases; nothing while they are not in memory yet.
std::optional<QSet<QString>> storedCaseIdsOf(const MultiCasesHomeInputs &inputs)
{
    // Absent is not the same as an empty set, which means that the list is in memory and has no
    // cases.
    if (!inputs.cases)
        return std::nullopt;
    QSet<QString> ids;
    ids.reserve(qsizetype(inputs.cases->size()));
    for (const MultiCaseInfo &multiCase : *inputs.cases)
        ids.insert(multiCase.id.id);
    return ids;
}

// The favourite cases in case order.
std::vector<SingleMultiCaseState> favoriteCellsOf(const MultiCasesHomeInputs &inputs,
                                                  const MultiCaseProgressIndex &progress, bool showDiagnosis)
{
    std::vector<SingleMultiCaseState> cells;
    if (inputs.favorites.isEmpty())
        return cells;
    // Walking the cases, not the favourites, gives case order, since a QSet has none. Favourites
    // with no case in the list are left out.
    for (const MultiCaseInfo &multiCase : casesOf(inputs)) {
        if (inputs.favorites.contains(multiCase.id))
            cells.push_back(toSingleMultiCaseState(multiCase, progress.value(multiCase.id.id), showDiagnosis, true));
    }
    return cells;
}

// `topics` must not be empty, because front() has no fallback; largeHomeStateOf returns before
// this call when it is. The result refers into `topics`.
const MultiCasesTopic &paneTopicOf(const std::vector<MultiCasesTopic> &topics,
                                   const std::optional<MultiCasesTopicId> &requested)
{
    if (requested) {
        for (const MultiCasesTopic &topic : topics) {
            if (topic.id == *requested)
                return topic;
        }
    }
    return topics.front();
}

MultiCasesHomeLargePane paneOf(const MultiCasesHomeInputs &inputs, const MultiCasesTopic &topic,
                               const MultiCaseProgressIndex &progress, const MultiCasesHomeLargeChoices &choices)
{
    MultiCasesHomeLargePane pane;
    pane.topicTitle = topic.name;
    pane.showOnlyFavorites = choices.showOnlyFavorites;
    pane.showDiagnosis = choices.showDiagnosis;
    // A set, so that each case of the course is tested without searching the topic's id list
    // again.
    const QSet<QString> ids(topic.multiCasesIds.begin(), topic.multiCasesIds.end());
    int learned = 0;
    for (const MultiCaseInfo &multiCase : casesOf(inputs)) {
        if (!ids.contains(multiCase.id.id))
            continue;
        // The counts come before the filter. With 4 cases in the topic, 2 of them favourites and 3
        // learned, multiCasesCount is 4, favoritesCount 2 and learned 3 whether the switch is on
        // or off; with it on, cells holds 2.
        ++pane.multiCasesCount;
        const bool favorite = inputs.favorites.contains(multiCase.id);
        const MultiCaseUserProgress *row = progress.value(multiCase.id.id);
        pane.favoritesCount += favorite ? 1 : 0;
        // A case without a progress row counts as not learned.
        learned += row && isLearned(*row) ? 1 : 0;
        if (!choices.showOnlyFavorites || favorite)
            pane.cells.push_back(toSingleMultiCaseState(multiCase, row, choices.showDiagnosis, favorite));
    }
    pane.learnedPercent = learnedPercentOf(learned, pane.multiCasesCount);
    return pane;
}

} // namespace

MultiCasesHomeState smallHomeStateOf(const MultiCasesHomeInputs &inputs, bool checking)
{
    // Has to precede the test for empty topics, since they are empty before the first read too.
    if (!inputs.topicsRead)
        return MultiCasesHomeStateLoading{};
    if (inputs.topics.empty())
        return MultiCasesHomeStateNeedUpdate{checking};
    const MultiCaseProgressIndex progress = indexProgress(inputs.progress);
    MultiCasesHomeStateData data;
    // The learned count comes from the progress rows alone, while the total is 0 as long as the
    // cases are not in memory.
    data.topicsList = {topicCellsOf(inputs.topics, progress, inputs.favorites, storedCaseIdsOf(inputs)),
                       learnedCountOf(inputs.progress), int(casesOf(inputs).size())};
    data.favorites = favoriteCellsOf(inputs, progress, true);
    return data;
}

MultiCasesHomeLargeState largeHomeStateOf(const MultiCasesHomeInputs &inputs, const MultiCasesHomeLargeChoices &choices,
                                          bool checking)
{
    if (!inputs.topicsRead)
        return MultiCasesHomeStateLoading{};
    if (inputs.topics.empty())
        return MultiCasesHomeStateNeedUpdate{checking};
    const MultiCaseProgressIndex progress = indexProgress(inputs.progress);
    const MultiCasesTopic &topic = paneTopicOf(inputs.topics, choices.requestedTopicId);
    MultiCasesHomeLargeStateData data;
    data.topics = topicCellsOf(inputs.topics, progress, inputs.favorites, storedCaseIdsOf(inputs));
    data.totalCount = int(casesOf(inputs).size());
    data.totalLearned = learnedCountOf(inputs.progress);
    data.favorites = favoriteCellsOf(inputs, progress, choices.showDiagnosis);
    data.selectedTopicId = topic.id;
    data.pane = paneOf(inputs, topic, progress, choices);
    return data;
}

} // namespace tavrimo

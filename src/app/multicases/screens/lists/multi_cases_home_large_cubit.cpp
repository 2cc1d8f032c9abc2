/*
 * Builds the large layout's state from the feed's inputs and the user's choices. A change in
 * either leads to rebuild(), which computes the whole state afresh and emits it; the three list
 * models follow that state through the functions given to followInModel.
 */
#include "multicases/screens/lists/multi_cases_home_large_cubit.h"

#include "common/async/run_detached.h"

namespace tavrimo {
namespace {

// The cell getters return references, so without data they need an empty list that outlives the
// call.
const std::vector<SingleMultiCaseState> kNoCells;

} // namespace

MultiCasesHomeLargeCubit::MultiCasesHomeLargeCubit(MultiCasesHomeServices services, MultiCasesHomeLargeChoices choices,
                                                   QObject *parent)
    : StateHolder(MultiCasesHomeStateLoading{}, parent),
      m_choices(std::move(choices)),
      m_feed(std::move(services), [this] { rebuild(); })
{
    // The models are tied to the state before the feed starts, so no rebuild can run ahead of
    // them.
    followInModel(*this, m_topics, &MultiCasesHomeLargeCubit::topics);
    followInModel(*this, m_favorites, &MultiCasesHomeLargeCubit::favoriteCells);
    followInModel(*this, m_cells, &MultiCasesHomeLargeCubit::paneCells);
    m_feed.start();
}

void MultiCasesHomeLargeCubit::rebuild()
{
    emitState(largeHomeStateOf(m_feed.inputs(), m_choices, m_feed.checking()));
}

bool MultiCasesHomeLargeCubit::courseUpdating() const
{
    const auto *needUpdate = std::get_if<MultiCasesHomeStateNeedUpdate>(&state());
    return needUpdate && needUpdate->courseUpdating;
}

QVariantList MultiCasesHomeLargeCubit::topics() const
{
    return data() ? topicCellsForView(data()->topics) : QVariantList();
}

const std::vector<SingleMultiCaseState> &MultiCasesHomeLargeCubit::favoriteCells() const
{
    return data() ? data()->favorites : kNoCells;
}

const std::vector<SingleMultiCaseState> &MultiCasesHomeLargeCubit::paneCells() const
{
    return data() ? data()->pane.cells : kNoCells;
}

void MultiCasesHomeLargeCubit::onTopicSelected(int topicId)
{
    // Stored even if no such topic exists; largeHomeStateOf then shows the first topic.
    m_choices.requestedTopicId = MultiCasesTopicId{topicId, m_feed.courseId()};
    rebuild();
}

void MultiCasesHomeLargeCubit::toggleShowOnlyFavorites()
{
    m_choices.showOnlyFavorites = !m_choices.showOnlyFavorites;
    rebuild();
}

void MultiCasesHomeLargeCubit::toggleShowDiagnosis()
{
    m_choices.showDiagnosis = !m_choices.showDiagnosis;
    rebuild();
}

void MultiCasesHomeLargeCubit::onCheckUpdateClick()
{
    runDetached(m_feed.checkForUpdates(), QStringLiteral("clinical cases update check"));
}

void MultiCasesHomeLargeCubit::close()
{
    // The feed stops first, so no late input emits a state on a closed holder.
    m_feed.stop();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_multi_cases_home_large_cubit.cpp"

#include "multicases/screens/lists/multi_cases_home_large_cubit.h"

#include "common/async/run_detached.h"

namespace tavrimo {

MultiCasesHomeLargeCubit::MultiCasesHomeLargeCubit(MultiCasesHomeServices services, MultiCasesHomeLargeChoices choices,
                                                   QObject *parent)
    : StateHolder(MultiCasesHomeStateLoading{}, parent),
      m_choices(std::move(choices)),
      m_feed(std::move(services), [this] { rebuild(); })
{
    followInModel(*this, m_topics, &MultiCasesHomeLargeCubit::topics);
    followInModel(*this, m_favorites, &MultiCasesHomeLargeCubit::favorites);
    followInModel(*this, m_cells, &MultiCasesHomeLargeCubit::cells);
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

QVariantList MultiCasesHomeLargeCubit::favorites() const
{
    return data() ? caseCellsForView(data()->favorites) : QVariantList();
}

QVariantList MultiCasesHomeLargeCubit::cells() const
{
    return data() ? caseCellsForView(data()->pane.cells) : QVariantList();
}

void MultiCasesHomeLargeCubit::onTopicSelected(int topicId)
{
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
    m_feed.stop();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_multi_cases_home_large_cubit.cpp"

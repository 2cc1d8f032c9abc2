/*
 * Shows the state of the cases home page, which a feed drives. Whenever the feed calls back, a new
 * state is computed from its inputs and its checking flag. The getters give empty lists and zeros
 * while the state holds no data, so views can read them at any time.
 */
#include "multicases/screens/lists/multi_cases_home_cubit.h"

#include "common/async/run_detached.h"

namespace tavrimo {

MultiCasesHomeCubit::MultiCasesHomeCubit(MultiCasesHomeServices services, QObject *parent)
    : StateHolder(MultiCasesHomeStateLoading{}, parent),
      m_feed(std::move(services), [this] { emitState(smallHomeStateOf(m_feed.inputs(), m_feed.checking())); })
{
    followInModel(*this, m_topics, &MultiCasesHomeCubit::topics);
    followInModel(*this, m_favorites, &MultiCasesHomeCubit::favoriteCells);
}

bool MultiCasesHomeCubit::courseUpdating() const
{
    // Null in every other state, where no course is updating.
    const auto *needUpdate = std::get_if<MultiCasesHomeStateNeedUpdate>(&state());
    return needUpdate && needUpdate->courseUpdating;
}

QVariantList MultiCasesHomeCubit::topics() const
{
    return data() ? topicCellsForView(data()->topicsList.topics) : QVariantList();
}

int MultiCasesHomeCubit::learned() const
{
    return data() ? data()->topicsList.learned : 0;
}

int MultiCasesHomeCubit::total() const
{
    return data() ? data()->topicsList.total : 0;
}

const std::vector<SingleMultiCaseState> &MultiCasesHomeCubit::favoriteCells() const
{
    // Gives the returned reference something that outlives the call when there is no data.
    static const std::vector<SingleMultiCaseState> none;
    return data() ? data()->favorites : none;
}

void MultiCasesHomeCubit::onOpen()
{
    m_feed.start();
}

void MultiCasesHomeCubit::onCheckUpdateClick()
{
    runDetached(m_feed.checkForUpdates(), QStringLiteral("clinical cases update check"));
}

void MultiCasesHomeCubit::close()
{
    // The feed's callback emits states here, so it stops before the holder closes.
    m_feed.stop();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_multi_cases_home_cubit.cpp"

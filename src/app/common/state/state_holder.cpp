/*
 * Emits latestStateChanged at each announcement, but stateChanged just once for those made while a
 * ViewsHold holds, when showLatestState is called.
 */
#include "common/state/state_holder.h"

#include "common/state/views_hold.h"

namespace tavrimo {

StateHolderBase::StateHolderBase(QObject *parent) : QObject(parent) {}

StateHolderBase::~StateHolderBase()
{
    close();
}

void StateHolderBase::close()
{
    m_generation->closed = true;
}

void StateHolderBase::announceState()
{
    emit latestStateChanged();
    if (m_viewsWaiting)
        return;
    // The first change is shown without looking for a hold.
    ViewsHold *hold = m_shownAChange ? ViewsHold::over(*this) : nullptr;
    if (hold && hold->holding()) {
        m_viewsWaiting = true;
        hold->awaitRelease(*this);
        return;
    }
    m_shownAChange = true;
    emit stateChanged();
}

void StateHolderBase::showLatestState()
{
    if (!m_viewsWaiting)
        return;
    // Cleared before the emit, so a change announced by a listener is not swallowed as already
    // waiting.
    m_viewsWaiting = false;
    emit stateChanged();
}

LoadToken StateHolderBase::startLoad()
{
    return LoadToken(m_generation, ++m_generation->current);
}

} // namespace tavrimo

#include "moc_state_holder.cpp"

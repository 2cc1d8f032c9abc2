/*
 * Swaps the tab's holder when the layout changes. setLarge() closes the old holder, builds the new
 * one through a factory and then emits holderChanged, so the view is told once the replacement is
 * ready. The large holder's choices are kept in m_choices across the swap.
 */
#include "multicases/screens/lists/multi_cases_home_holders.h"

#include "multicases/screens/lists/multi_cases_home_cubit.h"
#include "multicases/screens/lists/multi_cases_home_large_cubit.h"

#include "common/state/state_holder.h"

namespace tavrimo {

MultiCasesHomeHolders::MultiCasesHomeHolders(Factories factories, QObject *parent)
    : QObject(parent),
      m_factories(std::move(factories))
{
}

MultiCasesHomeHolders::~MultiCasesHomeHolders()
{
    closeHolder();
}

void MultiCasesHomeHolders::setLarge(bool large)
{
    // The null test matters on the first call: setLarge(false) equals the initial m_large, yet a
    // holder must still be made.
    if (m_holder && large == m_large)
        return;
    closeHolder();
    m_large = large;
    if (large) {
        m_largeHolder = m_factories.large(m_choices, this);
        m_holder = m_largeHolder.data();
    } else {
        // The small holder needs onOpen() to start; the large one starts in its constructor.
        MultiCasesHomeCubit *cubit = m_factories.small(this);
        cubit->onOpen();
        m_holder = cubit;
    }
    emit holderChanged();
}

void MultiCasesHomeHolders::closeHolder()
{
    if (!m_holder)
        return;
    if (m_largeHolder) {
        m_choices = m_largeHolder->choices();
        // The topic shown stays shown, also when it was the first one by default.
        if (const int shown = m_largeHolder->selectedTopicId(); shown >= 0 && m_choices.requestedTopicId)
            m_choices.requestedTopicId->id = shown;
    }
    // Both pointers are cleared before close(), so holder() no longer hands out an object that is
    // closing.
    QObject *old = m_holder;
    m_holder = nullptr;
    m_largeHolder = nullptr;
    if (auto *closing = qobject_cast<StateHolderBase *>(old))
        closing->close();
    // The view lets go of it when it sees the new holder.
    old->deleteLater();
}

} // namespace tavrimo

#include "moc_multi_cases_home_holders.cpp"

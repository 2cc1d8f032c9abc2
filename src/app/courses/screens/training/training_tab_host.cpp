/*
 * Swaps the holder and view of a tab page whenever the page or the layout changes. Both setters
 * end in rebuild(), which does nothing until componentComplete(), so setting both properties
 * during QML creation makes one holder and not two.
 */
#include "courses/screens/training/training_tab_host.h"

#include "common/state/state_holder.h"
#include "courses/screens/training/training_tab_page.h"

namespace tavrimo {

namespace {

void retire(QObject *holder)
{
    if (!holder)
        return;
    if (auto *stateHolder = qobject_cast<StateHolderBase *>(holder))
        stateHolder->close();
    // Its view leaves on the same turn; both go once nothing draws them.
    holder->deleteLater();
}

} // namespace

TrainingTabHost::~TrainingTabHost() = default;

void TrainingTabHost::setPage(TrainingTabPage *page)
{
    if (m_page == page)
        return;
    m_page = page;
    rebuild();
}

void TrainingTabHost::setLarge(bool large)
{
    if (m_large == large)
        return;
    m_large = large;
    rebuild();
}

void TrainingTabHost::componentComplete()
{
    m_complete = true;
    rebuild();
}

void TrainingTabHost::rebuild()
{
    if (!m_complete)
        return;
    QObject *previous = m_holder;
    m_holder = m_page ? m_page->createHolder(m_large, this) : nullptr;
    // Without a holder the view is an empty URL, so no view is offered with nothing behind it.
    m_view = m_page && m_holder ? m_page->view(m_large) : QUrl();
    // Listeners move to the new pair while the previous holder still exists; it is retired only
    // afterwards.
    emit swapped();
    retire(previous);
}

} // namespace tavrimo

#include "moc_training_tab_host.cpp"

#include "common/state/views_hold.h"

#include "common/state/state_holder.h"

#include <utility>

namespace tavrimo {

namespace {

// A view made by QML may have no QObject parent but its visual one.
QObject *ownerOf(const QObject &object)
{
    return object.parent() ? object.parent() : object.property("parent").value<QObject *>();
}

} // namespace

ViewsHold *ViewsHold::over(const QObject &object)
{
    for (QObject *owner = const_cast<QObject *>(&object); owner; owner = ownerOf(*owner)) {
        if (auto *hold = dynamic_cast<ViewsHold *>(owner))
            return hold;
        if (auto *named = dynamic_cast<ViewsHold *>(owner->property("viewsHold").value<QObject *>()))
            return named;
    }
    return nullptr;
}

void ViewsHold::awaitRelease(StateHolderBase &holder)
{
    m_waiting.emplace_back(&holder);
}

void ViewsHold::setHolding(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (held)
        return;
    // A view that takes its state may change what waits (a holder made or gone): the list is taken first.
    const std::vector<QPointer<StateHolderBase>> waiting = std::exchange(m_waiting, {});
    for (const QPointer<StateHolderBase> &holder : waiting) {
        if (holder)
            holder->showLatestState();
    }
}

} // namespace tavrimo

#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

namespace tavrimo {

class StateHolderBase;

// An owner of state holders that can hold back what their views show: a route while a page above hides it.
// While held, a holder it owns (see `over`) keeps changing its state but tells its views once, with the latest
// state, when the hold is released; a hidden page makes nothing on a change.
class ViewsHold {
public:
    ViewsHold() = default;
    ViewsHold(const ViewsHold &) = delete;
    ViewsHold &operator=(const ViewsHold &) = delete;
    virtual ~ViewsHold() = default;

    bool holding() const { return m_held; }

    // The hold over `object`: the nearest of it and its owners (QObject parents, else visual ones) that is one
    // or names one in a `viewsHold` property, as a route's view names its route for holders a page's views made.
    static ViewsHold *over(const QObject &object);

    // `holder` changed while held: its views take its state when the hold is released.
    void awaitRelease(StateHolderBase &holder);

protected:
    void setHolding(bool held);

private:
    bool m_held = false;
    std::vector<QPointer<StateHolderBase>> m_waiting;
};

} // namespace tavrimo

/*
 * Keeps the current routes in m_stack, bottom to top, and holds each one that goes in m_leaving
 * until its transition is over; m_rendered carries a route from install() to that same end. A
 * change alters the stack first, then runs updateRoutes(), tells the observers, completes the
 * result of a route that goes and retires it. Observers and those waiting for a result therefore
 * meet the stack in its new state.
 */
#include "components/navigation/navigator.h"

#include "components/navigation/navigator_observer.h"

#include <QTimer>
#include <algorithm>

namespace tavrimo {

Navigator::Navigator(QObject *parent) : QObject(parent) {}

Navigator::~Navigator() = default;

void Navigator::addObserver(NavigatorObserver &observer)
{
    // Kept as a bare pointer and not owned: the observer must live as long as the navigator may
    // notify it.
    m_observers.push_back(&observer);
}

template <typename Notify>
void Navigator::notify(Notify notify)
{
    for (NavigatorObserver *observer : m_observers)
        notify(*observer);
    emit stackChanged();
}

Route &Navigator::install(std::unique_ptr<Route> route)
{
    Route &installed = *route;
    // A request counts only while its route is on top, so a late tap on a covered or leaving route
    // cannot pop another one.
    connect(&installed, &Route::dismissRequested, this, [this, &installed] {
        if (top() == &installed && installed.barrierDismissible())
            pop();
    });
    connect(&installed, &Route::backRequested, this, [this, &installed] {
        if (top() == &installed)
            maybePop();
    });
    m_stack.push_back(std::move(route));
    m_rendered.append(&installed);
    return installed;
}

std::unique_ptr<Route> Navigator::takeTop()
{
    // Needs a stack that is not empty; the callers check that first.
    std::unique_ptr<Route> route = std::move(m_stack.back());
    m_stack.pop_back();
    return route;
}

void Navigator::retire(std::unique_ptr<Route> route, int afterMs)
{
    // The bare pointer is the key by which the timer finds the route again after ownership has
    // moved to m_leaving.
    Route *leaving = route.get();
    m_leaving.push_back(std::move(route));
    QTimer::singleShot(afterMs, this, [this, leaving] {
        m_rendered.remove(leaving);
        // The view lets go of the page on a later turn; the route, with the page's state holders as its
        // children, goes after it, so the page's bindings never read a holder that is gone.
        const auto found = std::find_if(m_leaving.begin(), m_leaving.end(),
                                        [leaving](const auto &route) { return route.get() == leaving; });
        // Ownership is released before the entry is erased, as erasing a filled one would delete
        // the route at once.
        found->release()->deleteLater();
        m_leaving.erase(found);
    });
}

void Navigator::setViewsHeld(bool held)
{
    if (held == m_viewsHeld)
        return;
    m_viewsHeld = held;
    emit viewsHeldChanged();
}

void Navigator::updateRoutes(int duration)
{
    bool hiddenFromAbove = false;
    // Walks from the top down. A route is covered only by a page directly above it, but hidden by
    // any route above that hides those below. With pages A and B under a dialog, B is not covered
    // and A is.
    for (std::size_t i = m_stack.size(); i-- > 0;) {
        const bool covered = i + 1 < m_stack.size() && m_stack[i + 1]->isPageRoute();
        m_stack[i]->setCover(covered, duration);
        m_stack[i]->setHidden(hiddenFromAbove, duration);
        m_stack[i]->setCanPop(i > 0);
        // Updated after the route's own setHidden(), so that a route does not hide itself.
        hiddenFromAbove = hiddenFromAbove || m_stack[i]->hidesRoutesBelow();
    }
}

QFuture<QVariant> Navigator::push(std::unique_ptr<Route> route)
{
    route->buildPage();
    // Read before install(), which puts the new route on top.
    Route *previous = top();
    Route &pushed = install(std::move(route));
    updateRoutes(pushed.transitionDuration());
    notify([&](NavigatorObserver &observer) { observer.didPush(pushed, previous); });
    return pushed.popped();
}

QFuture<QVariant> Navigator::pushReplacement(std::unique_ptr<Route> route)
{
    if (m_stack.empty())
        return push(std::move(route));
    route->buildPage();
    std::unique_ptr<Route> old = takeTop();
    Route &pushed = install(std::move(route));
    updateRoutes(pushed.transitionDuration());
    notify([&](NavigatorObserver &observer) { observer.didReplace(pushed, *old); });
    // A replaced route gets an empty result, so whoever waits on its future is not left waiting.
    old->complete({});
    retire(std::move(old), pushed.transitionDuration());
    return pushed.popped();
}

QFuture<QVariant> Navigator::pushAndRemoveAll(std::unique_ptr<Route> route)
{
    route->buildPage();
    // The new route goes in before the old ones are reported, so observers do not see an empty
    // stack.
    std::vector<std::unique_ptr<Route>> removed = std::move(m_stack);
    m_stack.clear();
    Route *pushed = &install(std::move(route));
    updateRoutes(pushed->transitionDuration());
    notify([&](NavigatorObserver &observer) { observer.didPush(*pushed, nullptr); });
    // Top down, as the routes leave.
    while (!removed.empty()) {
        std::unique_ptr<Route> old = std::move(removed.back());
        removed.pop_back();
        notify([&](NavigatorObserver &observer) { observer.didRemove(*old, nullptr); });
        old->complete({});
        retire(std::move(old), pushed->transitionDuration());
    }
    return pushed->popped();
}

void Navigator::pop(const QVariant &result)
{
    // The navigator is never left empty: there would be nothing to show.
    if (!canPop())
        return;
    std::unique_ptr<Route> popped = takeTop();
    // The route has already left the stack, so updateRoutes() reaches only those that stay.
    popped->setPopping();
    updateRoutes(popped->reverseTransitionDuration());
    notify([&](NavigatorObserver &observer) { observer.didPop(*popped, top()); });
    popped->complete(result);
    // Read before the move, which leaves `popped` empty.
    const int exit = popped->reverseTransitionDuration();
    retire(std::move(popped), exit);
}

void Navigator::popUntil(const std::function<bool(const Route &)> &predicate)
{
    // Stops at the bottom route even if the predicate never holds.
    while (canPop() && !predicate(*m_stack.back()))
        pop();
}

void Navigator::popToFirst()
{
    while (canPop())
        pop();
}

bool Navigator::maybePop()
{
    Route *route = top();
    if (!canPop())
        return false;
    // A route that is not a page goes back only if its barrier may be dismissed. This refusal is
    // silent, while the one below is signalled to the route.
    if (!route->isPageRoute() && !route->barrierDismissible())
        return false;
    if (!route->popsOnBackAction()) {
        emit route->backActionRefused();
        return false;
    }
    pop();
    return true;
}

std::vector<const Route *> Navigator::stack() const
{
    std::vector<const Route *> routes;
    routes.reserve(m_stack.size());
    for (const auto &route : m_stack)
        routes.push_back(route.get());
    return routes;
}

} // namespace tavrimo

#include "moc_navigator.cpp"

#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QVariant>

namespace tavrimo {

// What a route that never left the navigator completes with: it was destroyed with the navigator, and
// no answer will ever come.
struct RouteGone {};

// The result of a pushed route: its pop value, or none when it left without one. A route destroyed with
// its navigator ends the wait with AbandonedWait, so the waiter does not carry on as if the user had
// answered, into objects that went away with the screens.
QCoro::Task<QVariant> awaitRouteResult(QFuture<QVariant> popped);

class Route;

// Completes once the route's view has shown its content or the route has started to leave, on a later turn
// of the event loop; a route destroyed before either (with its navigator) ends the wait with AbandonedWait.
QCoro::Task<> awaitContentShown(const Route &route);

} // namespace tavrimo

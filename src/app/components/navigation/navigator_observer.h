#pragma once

namespace tavrimo {

class Route;

// Told after every change of the navigator. `previous` is the route that is now below the
// changed one, or none.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;

    virtual void didPush(Route &route, Route *previous) = 0;
    virtual void didPop(Route &route, Route *previous) = 0;
    virtual void didRemove(Route &route, Route *previous) = 0;
    virtual void didReplace(Route &newRoute, Route &oldRoute) = 0;
};

} // namespace tavrimo

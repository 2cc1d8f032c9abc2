/*
 * Keeps routes in the order they were added and scans them all for each request, since a later one
 * may have a longer prefix.
 */
#include "request_router.h"

namespace testing_support {

void RequestRouter::add(QByteArray method, QByteArray pathPrefix, Handler handler)
{
    routes_.push_back({std::move(method), std::move(pathPrefix), std::move(handler)});
}

FakeResponse RequestRouter::route(const FakeRequest &request) const
{
    const Route *best = nullptr;
    bool otherMethodMatched = false;
    for (const auto &route : routes_) {
        if (!request.path.startsWith(route.prefix))
            continue;
        if (route.method != request.method) {
            otherMethodMatched = true;
            continue;
        }
        // The strict comparison lets the earlier route win when the same method and prefix are
        // added twice.
        if (!best || route.prefix.size() > best->prefix.size())
            best = &route;
    }
    if (best)
        return best->handler(request);
    return otherMethodMatched ? FakeResponse::methodNotAllowed() : FakeResponse::notFound();
}

} // namespace testing_support

#include "components/navigation/route_result.h"

#include "common/async/abandoned_wait.h"
#include "common/async/resumable_wait.h"
#include "components/navigation/route.h"

#include <QCoroFuture>
#include <memory>
#include <variant>

namespace tavrimo {

QCoro::Task<QVariant> awaitRouteResult(QFuture<QVariant> popped)
{
    QVariant result = co_await popped;
    if (result.metaType() == QMetaType::fromType<RouteGone>())
        throw AbandonedWait();
    co_return result;
}

QCoro::Task<> awaitContentShown(const Route &route)
{
    if (route.contentShown() || route.popping())
        co_return;
    using Wait = detail::ResumableWait<std::monostate>;
    const auto wait = std::make_shared<Wait>();
    {
        // Only the connections hold the callback, and they go with the route. Queued: the waiter goes on
        // outside the view's own change.
        const auto release = [callback = std::make_shared<Wait::Callback>(wait)] {
            callback->wait().succeed(std::monostate{});
        };
        QObject::connect(&route, &Route::contentShownChanged, &route, release, Qt::QueuedConnection);
        QObject::connect(&route, &Route::poppingChanged, &route, release, Qt::QueuedConnection);
    }
    co_await detail::ResumableWaitAwaiter<std::monostate>{*wait};
}

} // namespace tavrimo

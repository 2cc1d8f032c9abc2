#include "components/navigation/route_result.h"

#include "common/async/abandoned_wait.h"

#include <QCoroFuture>

namespace tavrimo {

QCoro::Task<QVariant> awaitRouteResult(QFuture<QVariant> popped)
{
    QVariant result = co_await popped;
    if (result.metaType() == QMetaType::fromType<RouteGone>())
        throw AbandonedWait();
    co_return result;
}

} // namespace tavrimo

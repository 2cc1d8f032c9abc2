#include "data/progress_sync/user_progress_gateway_impl.h"

#include "data/progress_sync/progress_wire_mapping.h"

namespace tavrimo {

QCoro::Task<ProgressSyncResult> UserProgressGatewayImpl::syncProgress(ProgressSyncRequest request)
{
    proto::api::UserProgressSyncEvent event = toWire(request);
    auto sent = m_api.sync(std::move(event));
    const proto::api::UserProgressSyncEventOut reply = co_await std::move(sent);
    ProgressSyncResult result = fromWire(reply);
    co_return result;
}

} // namespace tavrimo

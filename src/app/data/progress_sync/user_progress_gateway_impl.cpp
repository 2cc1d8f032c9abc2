#include "data/progress_sync/user_progress_gateway_impl.h"

#include "data/progress_sync/progress_cleanup_wire_mapping.h"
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

QCoro::Task<std::optional<ProgressSyncResult>> UserProgressGatewayImpl::cleanupProgress(ProgressIdsToRemove ids)
{
    proto::api::CleanupUserProgressEvent event = toWire(ids);
    auto sent = m_api.cleanupUserProgress(std::move(event));
    const proto::api::CleanupUserProgressEventOut reply = co_await std::move(sent);
    // Only a carried-out clean-up with a snapshot replaces local progress; an empty snapshot is one.
    std::optional<ProgressSyncResult> result;
    if (reply.success() && reply.has_progresssnapshot())
        result = fromWire(reply.progresssnapshot());
    co_return result;
}

} // namespace tavrimo

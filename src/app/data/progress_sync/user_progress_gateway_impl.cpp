/*
 * Runs the three progress exchanges with the server: each method builds its message, awaits the
 * API call and turns the reply into domain deltas. A sync that returns always gives a result,
 * while clean-up and clearing may come back without one.
 */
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

namespace {

// Only a carried-out request with a snapshot replaces local progress; an empty snapshot is one.
template <typename Reply>
std::optional<ProgressSyncResult> snapshotOf(const Reply &reply)
{
    // Presence is asked for separately because reading an unset protobuf message field gives a
    // default message, which would look like an empty snapshot. A template serves both replies,
    // which are different message types with the same accessors.
    if (reply.success() && reply.has_progresssnapshot())
        return fromWire(reply.progresssnapshot());
    return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<ProgressSyncResult>> UserProgressGatewayImpl::cleanupProgress(ProgressIdsToRemove ids)
{
    proto::api::CleanupUserProgressEvent event = toWire(ids);
    auto sent = m_api.cleanupUserProgress(std::move(event));
    const proto::api::CleanupUserProgressEventOut reply = co_await std::move(sent);
    std::optional<ProgressSyncResult> result = snapshotOf(reply);
    co_return result;
}

QCoro::Task<std::optional<ProgressSyncResult>> UserProgressGatewayImpl::clearProgress(RemoveCourseProgressParams params)
{
    // The three flags are independent, so one request can clear several kinds of progress.
    proto::api::ClearUserProgressEvent event;
    event.set_removetestsprogress(params.removeTests);
    event.set_removemulticasesprogress(params.removeMultiCases);
    event.set_removepracticestationsprogress(params.removePracticeStations);
    auto sent = m_api.clearUserProgress(std::move(event));
    const proto::api::ClearUserProgressEventOut reply = co_await std::move(sent);
    // The result holds its own copies of the ids and numbers, so it may outlive the reply.
    std::optional<ProgressSyncResult> result = snapshotOf(reply);
    co_return result;
}

} // namespace tavrimo

#pragma once

#include "data/api/server_api.h"
#include "domain/progress_sync/user_progress_gateway.h"

namespace tavrimo {

// The progress exchanges over the API's sync, clean-up and clear endpoints; catches nothing.
class UserProgressGatewayImpl final : public UserProgressGateway {
public:
    explicit UserProgressGatewayImpl(ServerApi &api) : m_api(api) {}

    QCoro::Task<ProgressSyncResult> syncProgress(ProgressSyncRequest request) override;
    QCoro::Task<std::optional<ProgressSyncResult>> cleanupProgress(ProgressIdsToRemove ids) override;
    QCoro::Task<std::optional<ProgressSyncResult>> clearProgress(RemoveCourseProgressParams params) override;

private:
    ServerApi &m_api;
};

} // namespace tavrimo

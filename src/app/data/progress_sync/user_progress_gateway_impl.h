#pragma once

#include "data/api/server_api.h"
#include "domain/progress_sync/user_progress_gateway.h"

namespace tavrimo {

// The progress exchange over the API's sync endpoint; catches nothing.
class UserProgressGatewayImpl final : public UserProgressGateway {
public:
    explicit UserProgressGatewayImpl(ServerApi &api) : m_api(api) {}

    QCoro::Task<ProgressSyncResult> syncProgress(ProgressSyncRequest request) override;

private:
    ServerApi &m_api;
};

} // namespace tavrimo

#pragma once

#include "data/proto/api_progress.pb.h"
#include "domain/progress_sync/user_progress_gateway.h"

namespace tavrimo {

// The sync request as the API message: each delta in the field of its kind, in request order.
proto::api::UserProgressSyncEvent toWire(const ProgressSyncRequest &request);
// The reply's deltas grouped by kind in field order; an unknown medal number reads as none.
ProgressSyncResult fromWire(const proto::api::UserProgressSyncEventOut &reply);

} // namespace tavrimo

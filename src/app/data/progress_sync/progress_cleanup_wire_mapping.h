#pragma once

#include "data/proto/api_progress.pb.h"
#include "domain/entities/progress_ids_to_remove.h"

namespace tavrimo {

// The clean-up request: each kind's keys in its field, in the given order.
proto::api::CleanupUserProgressEvent toWire(const ProgressIdsToRemove &ids);

} // namespace tavrimo

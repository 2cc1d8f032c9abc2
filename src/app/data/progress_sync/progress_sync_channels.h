#pragma once

#include "domain/progress_sync/progress_sync_channel.h"

namespace tavrimo {

class VelmoraDatabase;

// A new list of the eight progress channels over the one database, in their fixed order.
ProgressSyncChannels createProgressSyncChannels(VelmoraDatabase &database);

} // namespace tavrimo

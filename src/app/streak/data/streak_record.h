#pragma once

#include "data/kv/record_adapter.h"
#include "streak/domain/streak.h"

namespace tavrimo {

// The streak cached for the day in the box "streak_cache": a record of type id 19. Enumerations are
// kept as their positions; one out of range reads as the first value.
RecordAdapter<Streak> streakRecordAdapter();

} // namespace tavrimo

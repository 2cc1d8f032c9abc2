#pragma once

#include "data/kv/record_adapter.h"
#include "exam_statistics/data/exam_attempt.h"

namespace tavrimo {

// A queued attempt in the box "exam_attempts": a record of type id 117 with its account. The time
// it was passed is kept in whole milliseconds, its duration in whole seconds; a kind out of range
// reads as basic.
RecordAdapter<PendingExamAttemptRequest> examAttemptRecordAdapter();

} // namespace tavrimo

#pragma once

#include "domain/progress_sync/progress_delta.h"

#include <QCoroTask>
#include <QtGlobal>

namespace tavrimo {

// Applies a reply's deltas to the eight progress tables in one transaction: all or nothing.
class ProgressDeltaApplier {
public:
    virtual ~ProgressDeltaApplier() = default;
    // clearFirst empties every table (every course) before filling it, but for the rows changed locally
    // after syncAtMs: they keep their values and stay dirty for the next run.
    virtual QCoro::Task<> run(ProgressDeltas deltas, qint64 syncAtMs, bool clearFirst, qint64 serverNowMs) = 0;
};

} // namespace tavrimo

#pragma once

#include "common/time/timer_source.h"

#include <atomic>

namespace tavrimo {

// The stamps of progress changes and the cut-off of each sync, on one line that never goes back.
// A change made after a sync took its cut-off stamps later than it, and every change before stamps
// no later, whatever the wall clock does meanwhile; so a row sent is cleaned and a row changed
// during the exchange stays dirty even when the clock is set back. The stamps follow the wall
// clock while it goes forward.
class ProgressClock {
public:
    explicit ProgressClock(TimerSource &wall);

    // The stamp of a change: the wall clock's time, or just after the last value given.
    qint64 stampChange();
    // A sync's cut-off, taken before any row is read: no earlier than `latestStored` (the latest
    // stamp of a dirty row, which an earlier run of the program may have given) nor any value
    // given before.
    qint64 cutOff(qint64 latestStored);

private:
    qint64 advanceTo(qint64 atLeast, qint64 step);

    TimerSource &m_wall;
    std::atomic<qint64> m_last{0};
};

} // namespace tavrimo

/*
 * Hands out stamps from one atomic value that both public methods can only raise.
 */
#include "domain/progress_sync/progress_clock.h"

#include <algorithm>

namespace tavrimo {

ProgressClock::ProgressClock(TimerSource &wall) : m_wall(wall) {}

qint64 ProgressClock::stampChange()
{
    return advanceTo(m_wall.now().toMSecsSinceEpoch(), 1);
}

qint64 ProgressClock::cutOff(qint64 latestStored)
{
    return advanceTo(std::max(m_wall.now().toMSecsSinceEpoch(), latestStored), 0);
}

qint64 ProgressClock::advanceTo(qint64 atLeast, qint64 step)
{
    qint64 last = m_last.load();
    qint64 next = 0;
    // A failed exchange reloads `last` and tries again. With last 100 and the clock at 90, a
    // change gets 101 and a cut-off 100.
    do
        next = std::max(atLeast, last + step);
    while (!m_last.compare_exchange_weak(last, next));
    return next;
}

} // namespace tavrimo

/*
 * Times one input on a window by running a nested event loop until a frame with the result has
 * been swapped and the settling has passed. A heartbeat on the UI thread measures how long that
 * thread is held, while two slots on the window's render signals note when the result is drawn.
 * Those slots may run on the render thread, so the times and flags they share with the UI thread
 * are atomics.
 */
#include "tap_timer.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::chrono::milliseconds kBeat(4);
constexpr std::chrono::seconds kMostWait(30);

template <typename Duration>
double ms(Duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

TapTimer::TapTimer(QQuickWindow &window) : m_window(window), m_threads(window)
{
    m_heartbeat.setTimerType(Qt::PreciseTimer);
    m_heartbeat.setInterval(kBeat);
    connect(&m_heartbeat, &QTimer::timeout, this, &TapTimer::beat);
    // Direct connections run the slots on the emitting thread at the moment of the signal; queued
    // ones would reach the UI thread only after the sync was over.
    connect(&window, &QQuickWindow::beforeSynchronizing, this, &TapTimer::synchronizing, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, &TapTimer::frameSwapped, Qt::DirectConnection);
}

void TapTimer::beat()
{
    if (!m_measuring)
        return;
    const auto now = Clock::now();
    // Reading and clearing in one step takes each look off a single gap.
    const auto looked = Clock::duration(m_lookedSinceBeat.exchange(0));
    const Clock::rep swappedAt = m_resultSwappedAt;
    // A turn comes kBeat after the last one when nothing holds the thread; the part of a gap before the result's
    // frame was swapped holds the tap, the rest the settling.
    const auto blocked = [&](Clock::time_point from, Clock::time_point to) {
        // A 20 ms gap counts as 16 ms blocked, and one shorter than the beat as 0.
        return std::max(0.0, ms(to - from) - ms(kBeat));
    };
    // The render thread may store a swap time after now was read; this whole gap then still lies
    // before the result.
    if (!swappedAt || swappedAt > now.time_since_epoch().count()) {
        m_current.blockMs = std::max(m_current.blockMs, blocked(m_last + looked, now));
    } else {
        const Clock::time_point swapped{Clock::duration(swappedAt)};
        // The swap falls inside this gap. With the last turn at 10 ms, the swap at 30 and now at
        // 50, and no look between, 20 ms count before the result and 50 - 30 - 4 = 16 after it.
        if (swapped > m_last)
            m_current.blockMs = std::max(m_current.blockMs, ms(swapped - m_last - looked));
        m_current.laterBlockMs = std::max(m_current.laterBlockMs, blocked(std::max(swapped, m_last), now));
    }
    m_last = now;
}

// The UI thread waits while the frame takes the scene: what shows now is what this frame draws.
void TapTimer::synchronizing()
{
    if (!m_measuring || m_resultSynced || !m_shown)
        return;
    const auto looking = Clock::now();
    const bool shown = m_shown();
    const auto looked = Clock::now() - looking;
    m_lookedSinceBeat += looked.count();
    if (shown)
        m_resultSynced = true;
    else
        m_lookedBeforeResult += looked.count();
}

void TapTimer::frameSwapped()
{
    if (!m_measuring)
        return;
    ++m_frames;
    const Clock::rep now = Clock::now().time_since_epoch().count();
    m_lastSwappedAt = now;
    // Only the first swap after the sync is kept; later frames move m_lastSwappedAt alone.
    if (m_resultSynced && !m_resultSwappedAt)
        m_resultSwappedAt = now;
}

TapTime TapTimer::time(const std::function<void()> &input, const std::function<bool()> &shown,
                       std::chrono::milliseconds settling)
{
    m_current = {};
    m_shown = shown;
    m_resultSynced = false;
    m_resultSwappedAt = 0;
    m_lastSwappedAt = 0;
    m_lookedBeforeResult = 0;
    m_lookedSinceBeat = 0;
    m_frames = 0;
    const ThreadCpu cpuBefore = m_threads.cpu();
    m_heartbeat.start();
    m_start = m_last = Clock::now();
    m_measuring = true;
    input();
    // The result is looked for only during a frame, so one is requested even if the input itself
    // caused no redraw.
    m_window.requestUpdate();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    const auto deadline = m_start + kMostWait;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        const Clock::rep swappedAt = m_resultSwappedAt;
        // With a swap at 120 ms and a settling of 400 ms, the loop ends at the first poll from 520
        // ms on.
        const bool settled = swappedAt && Clock::now() - Clock::time_point(Clock::duration(swappedAt)) >= settling;
        if (settled || Clock::now() > deadline)
            loop.quit();
    });
    poll.start();
    loop.exec();
    // Closes the gap since the last heartbeat by hand; it must come before m_measuring is cleared,
    // or beat would return at once.
    beat();
    m_measuring = false;
    m_heartbeat.stop();
    const Clock::rep swappedAt = m_resultSwappedAt;
    if (!swappedAt) {
        m_shown = nullptr;
        throw std::runtime_error("the tap's result never showed");
    }
    m_current.resultMs =
        ms(Clock::time_point(Clock::duration(swappedAt)) - m_start - Clock::duration(m_lookedBeforeResult));
    m_current.frames = m_frames;
    m_current.lastFrameMs = ms(Clock::time_point(Clock::duration(m_lastSwappedAt.load())) - m_start
                               - Clock::duration(m_lookedBeforeResult));
    m_current.cpu = m_threads.cpu() - cpuBefore;
    // No frame still being drawn may look once the state it reads is gone.
    m_shown = nullptr;
    return m_current;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 2, 4, 6, 10 gives 5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

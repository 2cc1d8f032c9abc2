#pragma once

#include "thread_cpu.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

class QQuickWindow;

// What one tap cost: from the input to the first frame drawn once its result holds, and the longest time the UI
// thread gave no turn to a 4 ms heartbeat, before that frame and in the settling after it; over the input and
// the settling, the frames the window drew and the CPU of the threads that draw it.
struct TapTime {
    double resultMs = 0;
    double blockMs = 0;
    double laterBlockMs = 0;
    int frames = 0;
    // From the input to the last frame drawn before the settling's end: when the tap's result stopped changing.
    double lastFrameMs = 0;
    ThreadCpu cpu;
};

// Times taps on a shown window, with either render loop. The result is looked for as each frame takes the
// scene (the UI thread waits then, with the threaded loop too); that look is not counted. With the basic
// loop the frames are drawn on the UI thread, where the heartbeat sees them.
class TapTimer : public QObject {
public:
    explicit TapTimer(QQuickWindow &window);

    // Runs `input`, then the event loop until `shown` holds at a frame and `settling` has passed after it.
    // Throws when the result never shows.
    TapTime time(const std::function<void()> &input, const std::function<bool()> &shown,
                 std::chrono::milliseconds settling = std::chrono::milliseconds(400));

private:
    using Clock = std::chrono::steady_clock;

    void beat();
    void synchronizing();
    void frameSwapped();

    QQuickWindow &m_window;
    WindowThreads m_threads;
    QTimer m_heartbeat;
    std::function<bool()> m_shown;
    // Touched on the UI thread only.
    Clock::time_point m_last;
    Clock::time_point m_start;
    TapTime m_current;
    // Written where the frames are drawn (the render thread with the threaded loop).
    std::atomic<bool> m_measuring{false};
    std::atomic<bool> m_resultSynced{false};
    std::atomic<Clock::rep> m_resultSwappedAt{0};
    std::atomic<Clock::rep> m_lastSwappedAt{0};
    std::atomic<Clock::rep> m_lookedBeforeResult{0};
    std::atomic<Clock::rep> m_lookedSinceBeat{0};
    std::atomic<int> m_frames{0};
};

// The median and the worst of a tap's repetitions.
double median(std::vector<double> values);
double worst(const std::vector<double> &values);

#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

class QQuickWindow;

// What one tap cost the UI thread: from the input to the first frame drawn once its result holds, and the
// longest time the thread gave no turn to a 4 ms heartbeat, before that frame and in the settling after it.
struct TapTime {
    double resultMs = 0;
    double blockMs = 0;
    double laterBlockMs = 0;
};

// Times taps on a shown window. The result is looked for at every frame the window swaps; that look is not
// counted as blocking. Frames are drawn on the UI thread (the basic render loop), as the heartbeat sees them.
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
    void frameSwapped();

    QQuickWindow &m_window;
    QTimer m_heartbeat;
    std::function<bool()> m_shown;
    Clock::time_point m_last;
    Clock::time_point m_start;
    double m_excludedMs = 0;
    bool m_measuring = false;
    bool m_resultShown = false;
    TapTime m_current;
};

// The median and the worst of a tap's repetitions.
double median(std::vector<double> values);
double worst(const std::vector<double> &values);

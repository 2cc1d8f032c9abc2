#pragma once

#include <QAnimationDriver>
#include <QMetaObject>
#include <functional>
#include <vector>

class QQuickWindow;

// Moves every animation by one 60 Hz frame when asked, however long the frame took: on any machine
// the same changes draw the same frames.
class SteppedAnimations : public QAnimationDriver {
public:
    void step();
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

// Draws a shown window's frames one at a time and times each on the wall clock. A frame is the
// animations' step, the events that are due, then polish, sync, render and swap, all on this thread
// under the basic render loop; nothing is read back. The input that starts a change is timed with
// the frame that follows it. A frame that swaps nothing throws.
class FramePump {
public:
    FramePump(QQuickWindow &window, SteppedAnimations &animations);
    ~FramePump();
    FramePump(const FramePump &) = delete;
    FramePump &operator=(const FramePump &) = delete;

    // Runs `input`, then draws frames until nothing in the window moves; appends their times (ms).
    // False when it still moves after some hundred frames.
    [[nodiscard]] bool drive(const std::function<void()> &input, std::vector<double> &times);
    // Draws `count` frames, each after `change`; appends their times (ms).
    void draw(int count, const std::function<void()> &change, std::vector<double> &times);
    // Draws until nothing moves, untimed: the state to measure from.
    [[nodiscard]] bool settle();

private:
    void frame();

    QQuickWindow &m_window;
    SteppedAnimations &m_animations;
    int m_swapped = 0;
    QMetaObject::Connection m_counting;
};

// The value below which `share` of the times lie (0.99: the 99th percentile); the worst for 1.
double percentile(std::vector<double> times, double share);

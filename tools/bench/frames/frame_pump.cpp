/*
 * Draws a window's frames one by one on request and collects their times in milliseconds. Each
 * frame steps the animations, runs pending events and then makes the window draw, and a counter
 * raised by the window's swap signal shows whether it did. The timed loops differ in where they
 * stop: one at stillness or a limit, the other at a fixed count.
 */
#include "frame_pump.h"

#include "support/settle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// A step that starts a timer or an animation moves nothing in its own frame: a few frames more
// let it show.
constexpr int kLeastFramesPerChange = 3;
// A change still moving after this many frames (over three seconds) is a fault, not a measure.
constexpr int kMostFramesPerChange = 200;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

void SteppedAnimations::step()
{
    m_elapsed += 16;
    advance();
}

FramePump::FramePump(QQuickWindow &window, SteppedAnimations &animations) : m_window(window), m_animations(animations)
{
    // A direct connection raises the count during the swap itself, so frame() can compare it
    // straight afterwards without returning to the event loop.
    m_counting = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [this] { ++m_swapped; }, Qt::DirectConnection);
}

FramePump::~FramePump()
{
    QObject::disconnect(m_counting);
}

void FramePump::frame()
{
    const int swapped = m_swapped;
    m_animations.step();
    QCoreApplication::processEvents();
    m_window.update();
    // Sent directly, the request is handled before sendEvent returns, which keeps the drawing
    // inside the caller's timing.
    QEvent updateRequest(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_window, &updateRequest);
    if (m_swapped == swapped)
        throw std::runtime_error("the window drew no frame");
}

bool FramePump::drive(const std::function<void()> &input, std::vector<double> &times)
{
    for (int drawn = 0; drawn < kMostFramesPerChange; ++drawn) {
        const auto start = Clock::now();
        if (drawn == 0)
            input();
        frame();
        times.push_back(msSince(start));
        if (drawn + 1 >= kLeastFramesPerChange && testing_support::still(m_window))
            return true;
    }
    return false;
}

void FramePump::draw(int count, const std::function<void()> &change, std::vector<double> &times)
{
    for (int drawn = 0; drawn < count; ++drawn) {
        const auto start = Clock::now();
        change();
        frame();
        times.push_back(msSince(start));
    }
}

bool FramePump::settle()
{
    std::vector<double> ignored;
    return drive([] {}, ignored);
}

double percentile(std::vector<double> times, double share)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    // Nearest rank: of 10 times, 0.5 gives rank 5 (index 4) and 0.99 rounds 9.9 up to rank 10, the
    // worst.
    const auto rank = std::size_t(std::ceil(share * double(times.size())));
    return times[std::clamp<std::size_t>(rank, 1, times.size()) - 1];
}

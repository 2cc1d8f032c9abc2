#include "tap_timer.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <algorithm>
#include <optional>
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

TapTimer::TapTimer(QQuickWindow &window) : m_window(window)
{
    m_heartbeat.setTimerType(Qt::PreciseTimer);
    m_heartbeat.setInterval(kBeat);
    connect(&m_heartbeat, &QTimer::timeout, this, &TapTimer::beat);
    connect(&window, &QQuickWindow::frameSwapped, this, &TapTimer::frameSwapped, Qt::DirectConnection);
}

void TapTimer::beat()
{
    if (!m_measuring)
        return;
    const auto now = Clock::now();
    // A turn comes kBeat after the last one when nothing holds the thread.
    const double blocked = std::max(0.0, ms(now - m_last) - m_excludedMs - ms(kBeat));
    double &worst = m_resultShown ? m_current.laterBlockMs : m_current.blockMs;
    worst = std::max(worst, blocked);
    m_last = now;
    m_excludedMs = 0;
}

void TapTimer::frameSwapped()
{
    if (!m_measuring || m_resultShown || !m_shown)
        return;
    const auto looking = Clock::now();
    const bool shown = m_shown();
    const auto looked = Clock::now();
    if (!shown) {
        m_excludedMs += ms(looked - looking);
        return;
    }
    // The frame's own time belongs to the tap.
    m_current.resultMs = ms(looking - m_start);
    m_current.blockMs = std::max(m_current.blockMs, ms(looking - m_last) - m_excludedMs);
    m_resultShown = true;
    m_last = looked;
    m_excludedMs = 0;
}

TapTime TapTimer::time(const std::function<void()> &input, const std::function<bool()> &shown,
                       std::chrono::milliseconds settling)
{
    m_current = {};
    m_shown = shown;
    m_resultShown = false;
    m_excludedMs = 0;
    m_heartbeat.start();
    m_measuring = true;
    m_start = m_last = Clock::now();
    input();
    m_window.requestUpdate();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    const auto deadline = m_start + kMostWait;
    std::optional<Clock::time_point> shownAt;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (m_resultShown && !shownAt)
            shownAt = Clock::now();
        if ((shownAt && Clock::now() - *shownAt >= settling) || Clock::now() > deadline)
            loop.quit();
    });
    poll.start();
    loop.exec();
    beat();
    m_measuring = false;
    m_heartbeat.stop();
    m_shown = nullptr;
    if (!shownAt)
        throw std::runtime_error("the tap's result never showed");
    return m_current;
}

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

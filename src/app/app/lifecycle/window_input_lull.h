#pragma once

#include "app/lifecycle/lifecycle_ports.h"

#include <QObject>
#include <atomic>
#include <chrono>
#include <optional>

class QQuickWindow;

namespace tavrimo {

class TimerSource;

// The lull after the user's input in one window: no press, release, key or wheel for kQuiet (counted
// from the wait's start, as a click that activates the window comes just after it), and a frame
// drawn since the latest of them. A wait ends after kMostWait in any case: an input that changes
// nothing draws no frame.
class WindowInputLull : public QObject, public InputLull {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kQuiet{150};
    static constexpr std::chrono::milliseconds kMostWait{1500};
    static constexpr std::chrono::milliseconds kLook{25};

    WindowInputLull(QQuickWindow &window, TimerSource &timers, QObject *parent = nullptr);

    QCoro::Task<> wait() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool calmSince(std::chrono::milliseconds start, quint64 inputsBefore) const;

    TimerSource &m_timers;
    std::optional<std::chrono::milliseconds> m_lastInput;
    quint64 m_inputs = 0;
    // The inputs the frame being made answers (set on the UI thread), then the frame drawn last
    // (set on the render thread).
    std::atomic<quint64> m_inputsInFrame = 0;
    std::atomic<quint64> m_inputsShown = 0;
};

} // namespace tavrimo

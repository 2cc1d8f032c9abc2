#pragma once

#include <QObject>
#include <atomic>
#include <sys/types.h>

class QQuickWindow;

// CPU time spent by the threads that draw one window.
struct ThreadCpu {
    double uiMs = 0;
    double renderMs = 0;
    double rasteriserMs = 0;
};

ThreadCpu operator-(const ThreadCpu &after, const ThreadCpu &before);

// The threads that draw a window, read from /proc/self/task: the UI thread, the window's render thread (the
// UI thread itself with the basic render loop) and the software rasteriser's workers. The workers serve every
// window of the process: a window's figures hold its own only while the others draw nothing.
class WindowThreads : public QObject {
public:
    explicit WindowThreads(QQuickWindow &window);

    ThreadCpu cpu() const;

private:
    std::atomic<pid_t> m_renderThread{0};
};

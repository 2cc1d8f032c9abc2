/*
 * Measures CPU time per thread through Linux's /proc/self/task. The render thread records its own
 * id as it starts a frame, and cpu() combines that id with the UI thread's and those of the
 * workers found by name. The figures are running totals, so the cost of a stretch of work is the
 * difference between two readings.
 */
#include "thread_cpu.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Mesa's software rasteriser names its workers so.
constexpr char kRasteriserThread[] = "llvmpipe-";

QByteArray taskFile(pid_t thread, const char *name)
{
    QFile file(QStringLiteral("/proc/self/task/%1/%2").arg(thread).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// The thread's time on a CPU (the first figure of its schedstat, in nanoseconds); 0 once it is gone.
double cpuMs(pid_t thread)
{
    const QByteArray stat = taskFile(thread, "schedstat");
    // A schedstat starting with 2500000 gives 2.5 ms.
    return stat.isEmpty() ? 0 : stat.split(' ').first().toDouble() / 1e6;
}

pid_t currentThread()
{
    return pid_t(syscall(SYS_gettid));
}

} // namespace

ThreadCpu operator-(const ThreadCpu &after, const ThreadCpu &before)
{
    return {after.uiMs - before.uiMs, after.renderMs - before.renderMs, after.rasteriserMs - before.rasteriserMs};
}

WindowThreads::WindowThreads(QQuickWindow &window)
{
    // The direct connection runs the lambda on the emitting thread; a queued one would record the
    // receiver's thread instead.
    connect(
        &window, &QQuickWindow::beforeRendering, this, [this] { m_renderThread = currentThread(); },
        Qt::DirectConnection);
}

ThreadCpu WindowThreads::cpu() const
{
    ThreadCpu cpu;
    // On Linux the main thread's id equals the process id.
    cpu.uiMs = cpuMs(getpid());
    const pid_t render = m_renderThread;
    cpu.renderMs = render ? cpuMs(render) : 0;
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : threads) {
        const pid_t thread = name.toInt();
        if (taskFile(thread, "comm").startsWith(kRasteriserThread))
            cpu.rasteriserMs += cpuMs(thread);
    }
    return cpu;
}

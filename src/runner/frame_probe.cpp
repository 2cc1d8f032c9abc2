#include "frame_probe.h"

#include "engine/engine_view_controller.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void report(const char *frame)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("frame %s %lld\n", frame, static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
}

// Nothing after the measured frame matters; tearing down would only blur the figures.
void reportAndExit(const char *frame)
{
    report(frame);
    std::_Exit(0);
}

// Whether a quiz's question page is shown: the pages of the quiz's pager go by these names.
bool showsQuestion(const QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    if (item->objectName().startsWith(QLatin1String("questionPage")))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), showsQuestion);
}

void reportAtFirstFrame(QQuickWindow &window, void (*reporting)(const char *), const char *frame)
{
    auto *once = new QMetaObject::Connection;
    *once = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [once, reporting, frame] {
            QObject::disconnect(*once);
            delete once;
            reporting(frame);
        },
        Qt::DirectConnection);
}

// Looks before each frame is synchronised, on the GUI thread; the frame that follows is the first
// to show the question.
void reportQuizFrame(QQuickWindow &window)
{
    auto *looking = new QMetaObject::Connection;
    *looking = QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [looking, &window] {
        if (!showsQuestion(window.contentItem()))
            return;
        QObject::disconnect(*looking);
        delete looking;
        reportAtFirstFrame(window, reportAndExit, "quiz");
    });
}

} // namespace

void installFrameProbe(QQuickWindow &window, engine::EngineViewController &engine)
{
    const QByteArray exitAt = qgetenv("TAVRIMO_EXIT_AT_FRAME");
    if (exitAt != "root" && exitAt != "quiz" && exitAt != "none")
        return;
    reportAtFirstFrame(window, report, "launch");
    const bool exitAtRoot = exitAt == "root";
    const bool exitAtQuiz = exitAt == "quiz";
    // The first frame swapped after the launch view is gone shows the root view; a question shown
    // before then lay under the launch view.
    QObject::connect(&engine, &engine::EngineViewController::launchViewRemoved, &window,
                     [&window, exitAtRoot, exitAtQuiz] {
                         reportAtFirstFrame(window, exitAtRoot ? reportAndExit : report, "root");
                         if (exitAtQuiz)
                             reportQuizFrame(window);
                     });
}

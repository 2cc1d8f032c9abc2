#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace tavrimo {

// Whether the bench's command line holds `flag`.
inline bool flagGiven(int argc, char **argv, const char *flag)
{
    return std::any_of(argv + 1, argv + argc,
                       [flag](const char *argument) { return std::strcmp(argument, flag) == 0; });
}

// Whether the bench was asked, by --real-window, to run on the X server of $DISPLAY rather than offscreen.
inline bool realWindowAsked(int argc, char **argv)
{
    return flagGiven(argc, argv, "--real-window");
}

// Chooses the windowing before the application object is made: with a real window as the program runs on a
// machine without a GPU (the threaded render loop, software GL); else offscreen, frames drawn on the UI thread.
inline void useWindowPlatform(bool realWindow)
{
    if (realWindow) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RENDER_LOOP", "threaded");
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QSG_RENDER_LOOP", "basic");
    }
}

} // namespace tavrimo

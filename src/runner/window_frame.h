#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QSettings;

// Where the main window was left: the frame's top-left corner and the content size it last had in its
// normal state, and whether it was maximised over that.
struct WindowFrame {
    QRect normal;
    bool maximized = false;
};

// The main window's frame between sessions, in the host's settings.
class WindowFrameStore {
public:
    explicit WindowFrameStore(QSettings &settings);

    // Nothing when no frame was saved or what was saved is not a frame.
    std::optional<WindowFrame> load() const;
    void save(const WindowFrame &frame);

private:
    QSettings &m_settings;
};

// A frame moved and shrunk into a screen's free area, with the window manager's `margins` (title bar and borders)
// around its content, never below `minimum` content; on a screen smaller than that, it hangs past the right and
// bottom edges so its title bar stays in reach. The frame is given and returned as it is saved: the frame's
// top-left corner and the content's size.
QRect fitIntoScreen(QRect frame, QMargins margins, QRect available, QSize minimum);

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <xcb/xcb.h>

#include <optional>

namespace testing_support {

// Where the window manager shows a client's window, in screen coordinates: its frame (title bar and
// borders included) and its content.
struct ManagedPlacement {
    QRect frame;
    QRect content;

    bool operator==(const ManagedPlacement &) const = default;
};

// A rule of the window manager's for the windows of one class: it puts each at this frame as it maps it, wherever
// the program asked for it.
struct PlacementRule {
    QByteArray windowClass;
    QPoint frameTopLeft;
    QSize contentSize;
};

// An X server of its own (Xvfb on a free display) with a real window manager (openbox) on it, and what a
// person does there through the window manager: drag a window, close it by its title bar.
class ManagedDisplay {
public:
    explicit ManagedDisplay(QSize screen, const std::optional<PlacementRule> &rule = std::nullopt);
    ~ManagedDisplay();
    ManagedDisplay(const ManagedDisplay &) = delete;
    ManagedDisplay &operator=(const ManagedDisplay &) = delete;

    // Empty once the server and the window manager run; else why not.
    QString error() const { return m_error; }
    // The DISPLAY value that reaches it.
    QString name() const { return m_name; }

    // The managed window whose WM_CLASS names `windowClass`, if one is shown.
    std::optional<xcb_window_t> clientOfClass(const QByteArray &windowClass);
    // Nothing until the window manager has framed the window.
    std::optional<ManagedPlacement> placementOf(xcb_window_t client);
    // As a person drags the title bar and then the corner.
    void moveAndResize(xcb_window_t client, QPoint frameTopLeft, QSize contentSize);
    // As the close button of the title bar.
    void close(xcb_window_t client);

private:
    bool startServer(QSize screen);
    bool startWindowManager(const std::optional<PlacementRule> &rule);
    xcb_atom_t atom(const char *name);
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);
    void sendToRoot(xcb_window_t client, const char *message, const uint32_t (&data)[5]);

    QTemporaryDir m_config;
    QProcess m_server;
    QProcess m_windowManager;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    QString m_name;
    QString m_error;
};

} // namespace testing_support

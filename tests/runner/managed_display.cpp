/*
 * Runs a virtual X server with the openbox window manager on it, so that tests can see how a
 * managed window is really placed. The constructor starts the server, connects to it and then
 * starts openbox; a failure at any step leaves its reason in m_error and skips the rest.
 * Afterwards a client is looked up by its class, its placement is read from the server, and
 * requests to move or close it go to the root window, where the window manager picks them up.
 * Those requests are not waited for, so a caller has to watch for their effect.
 */
#include "managed_display.h"

#include <QFile>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace testing_support {

namespace {

// Applies to each wait separately, not to the whole start.
constexpr int kStartTimeoutMs = 20'000;

// _NET_MOVERESIZE_WINDOW's first word: x and y are the frame's top-left corner (north-west gravity), all of
// x, y, width and height are given, and the request comes from a pager, which the window manager obeys as
// it obeys the person at the mouse.
constexpr uint32_t kNorthWestGravity = 1;
// Bits 8 to 11, one each for x, y, width and height.
constexpr uint32_t kAllOfTheGeometry = 0xf << 8;
// Shifted to bit 12 in the move request, but a whole word of its own in the close request.
constexpr uint32_t kFromAPager = 2;

// xcb hands out replies allocated with malloc, which the caller has to release with free.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// A null reply is fine here: the pointer is then empty and free is not called.
template <typename Reply>
Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

} // namespace

// The order matters: openbox needs the display name and the root window that startServer finds.
ManagedDisplay::ManagedDisplay(QSize screen, const std::optional<PlacementRule> &rule)
{
    if (!startServer(screen) || !startWindowManager(rule))
        return;
}

// The connection goes first, then the window manager, and the server last, since both others are
// its clients.
ManagedDisplay::~ManagedDisplay()
{
    // Also needed after a failed connection attempt, because xcb_connect returns an object even
    // then.
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
    for (QProcess *process : {&m_windowManager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        // Five seconds to end by itself, then it is killed; the second wait collects the process
        // before its QProcess is destroyed.
        if (!process->waitForFinished(5'000))
            process->kill();
        process->waitForFinished(5'000);
    }
}

bool ManagedDisplay::startServer(QSize screen)
{
    // The server picks a free display itself and writes its number to the given descriptor.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    if (!m_server.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("Xvfb does not start (scripts/setup.sh installs it): ") + m_server.errorString();
        return false;
    }
    // Also stops waiting when the server dies, so a failed start is reported at once. The check
    // after it tells a display number from such an exit.
    if (!QTest::qWaitFor([this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; },
                         kStartTimeoutMs)
        || !m_server.canReadLine()) {
        m_error = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    // The line "42" becomes the display name ":42".
    m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
    int screenNumber = 0;
    m_connection = xcb_connect(m_name.toLatin1().constData(), &screenNumber);
    // xcb_connect does not return null on failure, so the error has to be asked for.
    if (xcb_connection_has_error(m_connection)) {
        m_error = QStringLiteral("no connection to ") + m_name;
        return false;
    }
    // The first screen is the right one, as the server was started with screen 0 alone.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    return true;
}

bool ManagedDisplay::startWindowManager(const std::optional<PlacementRule> &rule)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for openbox alone; the test process keeps its own DISPLAY.
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    m_windowManager.setProcessEnvironment(environment);
    // Keeps openbox from connecting to the session manager of the desktop the tests may run on.
    QStringList arguments{QStringLiteral("--sm-disable")};
    if (rule) {
        // Everything else as openbox has it without a configuration.
        QFile config(m_config.filePath(QStringLiteral("rc.xml")));
        if (!config.open(QIODevice::WriteOnly)
            || config.write(QStringLiteral(R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="%1">
      <position force="yes"><x>%2</x><y>%3</y></position>
      <size><width>%4</width><height>%5</height></size>
    </application>
  </applications>
</openbox_config>
)")
                                .arg(QString::fromLatin1(rule->windowClass))
                                .arg(rule->frameTopLeft.x())
                                .arg(rule->frameTopLeft.y())
                                .arg(rule->contentSize.width())
                                .arg(rule->contentSize.height())
                                .toUtf8())
                < 0) {
            m_error = QStringLiteral("openbox's configuration was not written: ") + config.errorString();
            return false;
        }
        // The file is closed at the end of this block, which writes out its buffer before openbox
        // starts and reads it.
        arguments << QStringLiteral("--config-file") << config.fileName();
    }
    m_windowManager.start(QStringLiteral("openbox"), arguments);
    if (!m_windowManager.waitForStarted(kStartTimeoutMs)) {
        m_error =
            QStringLiteral("openbox does not start (scripts/setup.sh installs it): ") + m_windowManager.errorString();
        return false;
    }
    // A window manager announces itself on the root window once it manages the screen.
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    // A started process does not yet manage anything, and a window opened too early could miss the
    // placement rule.
    if (!QTest::qWaitFor([&] { return !property(m_root, check, XCB_ATOM_WINDOW).isEmpty(); }, kStartTimeoutMs)) {
        m_error = QStringLiteral("openbox never took the screen: ")
            + QString::fromLocal8Bit(m_windowManager.readAllStandardError());
        return false;
    }
    return true;
}

// The false argument has the server create an unknown name, so asking before openbox has used an
// atom still works. Without a reply the result is XCB_ATOM_NONE.
xcb_atom_t ManagedDisplay::atom(const char *name)
{
    const auto reply = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, false, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// Reads up to 1024 units of four bytes, that is 4096 bytes. A property that is missing or has
// another type gives an empty array, and the bytes are copied before the reply is freed.
QByteArray ManagedDisplay::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const auto reply = own(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, false, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->type != type)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Returns the first managed window whose instance or class name matches exactly, and nullopt while
// the window manager lists none.
std::optional<xcb_window_t> ManagedDisplay::clientOfClass(const QByteArray &windowClass)
{
    const QByteArray clients = property(m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    // Steps through whole window ids: eight bytes give offsets 0 and 4, and an incomplete rest is
    // ignored.
    for (qsizetype at = 0; at + qsizetype(sizeof(xcb_window_t)) <= clients.size(); at += sizeof(xcb_window_t)) {
        xcb_window_t client = 0;
        // Copied rather than cast, as the byte array promises no alignment for a window id.
        std::memcpy(&client, clients.constData() + at, sizeof client);
        // WM_CLASS holds the instance name and the class name, each ended by a zero.
        if (property(client, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0').contains(windowClass))
            return client;
    }
    return std::nullopt;
}

std::optional<ManagedPlacement> ManagedDisplay::placementOf(xcb_window_t client)
{
    const QByteArray extents = property(client, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    const auto geometry = own(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, client), nullptr));
    // The geometry's own x and y are relative to the parent, which is the window manager's frame,
    // so the client's corner is translated to the root instead.
    const auto onScreen = own(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, client, m_root, 0, 0), nullptr));
    // All three answers are needed; a window that has just closed or has no frame extents yet
    // gives nullopt.
    if (extents.size() != 4 * sizeof(uint32_t) || !geometry || !onScreen)
        return std::nullopt;
    uint32_t edges[4]; // left, right, top, bottom
    std::memcpy(edges, extents.constData(), sizeof edges);
    const auto [left, right, top, bottom] = edges;
    const QRect content(onScreen->dst_x, onScreen->dst_y, geometry->width, geometry->height);
    // Content of 800 × 600 at 101, 124 with edges 1, 1, 24, 1 gives a frame of 802 × 625 at 100,
    // 100. The edges become int before the minus sign, which would wrap around on unsigned values.
    return ManagedPlacement{content.adjusted(-int(left), -int(top), int(right), int(bottom)), content};
}

void ManagedDisplay::sendToRoot(xcb_window_t client, const char *message, const uint32_t (&data)[5])
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = client;
    event.type = atom(message);
    // The parameter is a reference to an array, so sizeof gives all 20 bytes and not the size of a
    // pointer.
    std::memcpy(event.data.data32, data, sizeof data);
    // The event names the client but goes to the root with these masks, which is how a window
    // manager receives requests about the windows it manages.
    xcb_send_event(m_connection, false, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    // xcb buffers requests, so without this the event could wait until something else is sent.
    xcb_flush(m_connection);
}

// The position is that of the frame and the size that of the content. The first word comes to 0x1
// + 0xf00 + 0x2000 = 0x2f01, and a negative coordinate keeps its bits in the unsigned word.
void ManagedDisplay::moveAndResize(xcb_window_t client, QPoint frameTopLeft, QSize contentSize)
{
    sendToRoot(client, "_NET_MOVERESIZE_WINDOW",
               {kNorthWestGravity | kAllOfTheGeometry | (kFromAPager << 12), uint32_t(frameTopLeft.x()),
                uint32_t(frameTopLeft.y()), uint32_t(contentSize.width()), uint32_t(contentSize.height())});
}

// Asks the window manager to close the window instead of destroying it, so the program can still
// react as it does to its close button.
void ManagedDisplay::close(xcb_window_t client)
{
    sendToRoot(client, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, kFromAPager, 0, 0, 0});
}

} // namespace testing_support

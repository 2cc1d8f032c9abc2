#include "main_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

MainWindow::MainWindow(QSettings &settings) : m_frames(settings)
{
    setTitle(QStringLiteral("Тавримо"));
    setIcon(QIcon(QStringLiteral(":/assets/side_bar/logo.svg")));
    setMinimumSize(kMinimumContentSize);

    const std::optional<WindowFrame> saved = m_frames.load();
    if (saved) {
        m_openingFrame = saved->normal;
    } else {
        m_openingFrame = QRect({}, kPreferredSize);
        if (screen() != nullptr)
            m_openingFrame.moveCenter(screen()->availableGeometry().center());
    }
    place(m_openingFrame);
    m_normalFrame = currentFrame();
    m_openMaximized = saved && saved->maximized;
}

MainWindow::~MainWindow()
{
    m_frames.save({m_normalFrame, windowStates().testFlag(Qt::WindowMaximized)});
}

void MainWindow::open()
{
    // Made at its normal frame first, so that leaving the maximised state returns there.
    create();
    placeWithinItsFrame();
    if (m_openMaximized)
        setWindowStates(Qt::WindowMaximized);
    setVisible(true);
}

void MainWindow::place(QRect frame)
{
    qint64 mostHeld = 0;
    for (QScreen *candidate : QGuiApplication::screens()) {
        const QRect held = candidate->geometry().intersected(frame);
        if (qint64(held.width()) * held.height() > mostHeld) {
            mostHeld = qint64(held.width()) * held.height();
            setScreen(candidate);
        }
    }
    m_placedWithin = frameMargins();
    if (screen() != nullptr)
        frame = fitIntoScreen(frame, m_placedWithin, screen()->availableGeometry(), kMinimumContentSize);
    // Resized first: a resize makes the window place its content, not its frame, at the position given, and the
    // window manager's title bar would then open above the saved one at every start.
    resize(frame.size());
    setFramePosition(frame.topLeft());
    m_placedFrame = frame;
}

void MainWindow::placeWithinItsFrame()
{
    // A maximised window is the window manager's to place; it returns to the frame it was given. A window no
    // longer at the frame it was given was moved or resized by the window manager or the person once it mapped,
    // and stays there.
    if (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen) || frameMargins() == m_placedWithin
        || currentFrame() != m_placedFrame)
        return;
    place(m_openingFrame);
}

QRect MainWindow::currentFrame() const
{
    return {framePosition(), size()};
}

void MainWindow::exposeEvent(QExposeEvent *event)
{
    if (!m_exposed && isExposed()) {
        m_exposed = true;
        placeWithinItsFrame();
    }
    QQuickWindow::exposeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QQuickWindow::moveEvent(event);
    rememberNormalFrame();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QQuickWindow::resizeEvent(event);
    rememberNormalFrame();
}

// A maximised, full-screen or minimised window keeps the frame it will return to.
void MainWindow::rememberNormalFrame()
{
    if (!(windowStates() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_normalFrame = currentFrame();
}

#include "moc_main_window.cpp"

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
        place(saved->normal);
    } else {
        QRect centred({}, kPreferredSize);
        if (screen() != nullptr)
            centred.moveCenter(screen()->availableGeometry().center());
        place(centred);
    }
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
    if (screen() != nullptr)
        frame = fitIntoScreen(frame, screen()->availableGeometry(), kMinimumContentSize);
    // Resized first: a resize makes the window place its content, not its frame, at the position given, and the
    // window manager's title bar would then open above the saved one at every start.
    resize(frame.size());
    setFramePosition(frame.topLeft());
}

QRect MainWindow::currentFrame() const
{
    return {framePosition(), size()};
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

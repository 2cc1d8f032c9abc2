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
    if (saved && saved->maximized)
        setWindowStates(Qt::WindowMaximized);

    for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(this, changed, this, &MainWindow::rememberNormalFrame);
}

MainWindow::~MainWindow()
{
    m_frames.save({m_normalFrame, windowStates().testFlag(Qt::WindowMaximized)});
}

void MainWindow::place(QRect frame)
{
    if (QScreen *holding = QGuiApplication::screenAt(frame.center()))
        setScreen(holding);
    if (screen() != nullptr)
        frame = fitIntoScreen(frame, screen()->availableGeometry(), kMinimumContentSize);
    setFramePosition(frame.topLeft());
    resize(frame.size());
}

QRect MainWindow::currentFrame() const
{
    return {framePosition(), size()};
}

// A maximised, full-screen or minimised window keeps the frame it will return to.
void MainWindow::rememberNormalFrame()
{
    if (windowStates() == Qt::WindowNoState)
        m_normalFrame = currentFrame();
}

#include "moc_main_window.cpp"

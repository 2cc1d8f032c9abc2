#include "main_window.h"

#include <QScreen>
#include <algorithm>

MainWindow::MainWindow()
{
    setTitle(QStringLiteral("Tavrimo"));
    setMinimumSize(kMinimumContentSize);
    const QRect available = screen() != nullptr ? screen()->availableGeometry() : QRect({}, kPreferredSize);
    QRect frame({}, initialSize(available.size()));
    frame.moveCenter(available.center());
    // A screen smaller than the minimum keeps the title bar in reach.
    frame.moveTopLeft({std::max(frame.left(), available.left()), std::max(frame.top(), available.top())});
    setGeometry(frame);
}

QSize MainWindow::initialSize(QSize available)
{
    return kPreferredSize.boundedTo(available).expandedTo(kMinimumContentSize);
}

#include "moc_main_window.cpp"

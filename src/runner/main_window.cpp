#include "main_window.h"

MainWindow::MainWindow()
{
    setTitle(QStringLiteral("Tavrimo"));
    resize(kInitialSize);
    setMinimumSize(kMinimumContentSize);
}

#include "moc_main_window.cpp"

#pragma once

#include <QQuickWindow>

// The application's only window; closing it quits the application.
class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    static constexpr QSize kMinimumContentSize{800, 600};
    static constexpr QSize kInitialSize{1200, 800};

    MainWindow();
};

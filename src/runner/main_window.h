#pragma once

#include <QQuickWindow>

// The application's only window; closing it quits the application.
class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    static constexpr QSize kMinimumContentSize{800, 600};
    static constexpr QSize kPreferredSize{1200, 800};

    MainWindow();

    // The size the window opens at on a screen with that free area: the preferred size where it fits, never below the
    // minimum.
    static QSize initialSize(QSize available);
};
